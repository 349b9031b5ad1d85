#include <httplib.h>

#include <thread>

#include "tests/devserver/DevServerTest.h"

using DevServerHooks = DevServerTest;

TEST_F(DevServerHooks, RequestLogKeepsEachPathAndItsFieldsInOrder) {
    Login("logged");
    ASSERT_TRUE(server.Get("/api/server/servertime"));
    ASSERT_TRUE(server.SetStatus("/nowhere", 0));  // hook calls are not logged

    const auto log = server.Requests();
    ASSERT_TRUE(log);
    ASSERT_EQ(log->size(), 2u) << *log;
    EXPECT_EQ((*log)[0]["path"], "/api/user/login");
    std::vector<std::string> names;
    for (const auto& [name, value] : (*log)[0]["form"].items()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"validId", "userId", "userPw", "userLoginType"}));
    EXPECT_EQ((*log)[0]["form"]["userId"], "logged");
    EXPECT_EQ((*log)[1]["path"], "/api/server/servertime");
    EXPECT_TRUE((*log)[1]["form"].empty());

    ASSERT_TRUE(server.Reset());
    EXPECT_TRUE(server.Requests()->empty());
}

// A forced status or a canned reply answers in place of the route, which then does not run.
TEST_F(DevServerHooks, ForcedStatusAndCannedReplyAnswerInsteadOfTheRoute) {
    struct Case {
        int status;  // 0: none forced
        const char* body;
        int wantStatus;
        const char* wantBody;
    };
    const Case cases[] = {
        {503, nullptr, 503, R"({"error":"forced status"})"},
        {0, R"({"fail":"canned"})", 200, R"({"fail":"canned"})"},
        {500, R"({"result":"db down"})", 500, R"({"result":"db down"})"},
        {0, "", 200, ""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(server.Reset());
        if (c.status) {
            ASSERT_TRUE(server.SetStatus("/api/user/login", c.status));
        }
        if (c.body) {
            ASSERT_TRUE(server.SetReply("/api/user/login", c.body));
        }
        const auto reply = server.Post(
            "/api/user/login",
            {{"validId", ValidId}, {"userId", "hooked"}, {"userPw", GuestPassword}, {"userLoginType", "guest"}});
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, c.wantStatus);
        EXPECT_EQ(reply->body, c.wantBody);
    }
    ASSERT_TRUE(server.SetStatus("/api/user/login", 0));
    ASSERT_TRUE(server.ClearReply("/api/user/login"));
    EXPECT_EQ(Login("hooked").value("isNew", ""), "true") << "no hooked call reached the route";
}

// A delayed request gets no answer while the delay lasts; a reset lets it go at once.
TEST_F(DevServerHooks, DelayHoldsTheReplyUntilItEndsOrAReset) {
    ASSERT_TRUE(server.SetDelay("/api/server/servertime", 30));
    httplib::Client impatient("127.0.0.1", server.Port());
    impatient.set_read_timeout(std::chrono::milliseconds(300));
    EXPECT_FALSE(impatient.Get("/api/server/servertime"));

    std::optional<DevServerProcess::Reply> held;
    std::thread waiting([&] { held = server.Get("/api/server/servertime"); });
    // The reset must come after the second request is held, or it would prove nothing.
    for (int tries = 0; tries < 10'000 && server.Requests().value_or(nlohmann::ordered_json()).size() < 2; ++tries)
        std::this_thread::yield();
    ASSERT_TRUE(server.Reset());
    waiting.join();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->status, 200);
}

TEST_F(DevServerHooks, BadHookCallsAreRefused) {
    EXPECT_FALSE(server.SetStatus("/api/user/login", 42));
    EXPECT_FALSE(server.SetDelay("/api/user/login", -1));
    EXPECT_FALSE(server.SetDelay("", 1));
    EXPECT_FALSE(server.SetReply("", "{}"));
}

TEST(DevServerHooksOff, WithoutTestModeTheHooksDoNotExist) {
    DevServerProcess server({}, false);
    ASSERT_TRUE(server.Running()) << server.StartError();
    for (const char* path : {"/test/reset", "/test/clock", "/test/status"})
        EXPECT_EQ(server.Post(path, {{"time", "0"}})->status, 404) << path;
    EXPECT_EQ(server.Get("/test/requests")->status, 404);
    EXPECT_FALSE(server.Requests());
}
