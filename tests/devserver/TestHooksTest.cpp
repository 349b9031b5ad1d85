/*
 * Drives a dev server process over HTTP and checks its /test/ hooks: the request log, forced
 * statuses, canned replies, delays, and the key that guards them. The fixture tests use the
 * `server` member of DevServerTest, while the plain tests start a DevServerProcess of their own
 * because they need other start options. A hook leaves state on the server that later ordinary
 * requests run into, so a test sets the hook first, makes the plain call next and reads the
 * outcome last. That state stays until it is lifted or the server is reset.
 */
#include <httplib.h>

#include <thread>

#include "devserver/ServerOptions.h"
#include "tests/devserver/DevServerTest.h"

using DevServerHooks = DevServerTest;

TEST_F(DevServerHooks, RequestLogKeepsEachPathAndItsFieldsInOrder) {
    Login("logged");
    ASSERT_TRUE(server.Get("/api/server/servertime"));
    ASSERT_TRUE(server.SetStatus("/nowhere", 0));  // hook calls are not logged

    const auto log = server.Requests();
    ASSERT_TRUE(log);
    // Exactly two entries, the login and the servertime call; a third would be the SetStatus call.
    ASSERT_EQ(log->size(), 2u) << *log;
    EXPECT_EQ((*log)[0]["path"], "/api/user/login");
    // The log is ordered JSON, so items() yields the fields as they were sent. Sorted keys would
    // give userId, userLoginType, userPw, validId instead.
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
        // Null means no canned reply, while "" is a canned reply with an empty body.
        const char* body;
        int wantStatus;
        const char* wantBody;
    };
    // A status alone brings a standard error body, a body alone goes out with 200, and both
    // together are combined.
    const Case cases[] = {
        {503, nullptr, 503, R"({"error":"forced status"})"},
        {0, R"({"fail":"canned"})", 200, R"({"fail":"canned"})"},
        {500, R"({"result":"db down"})", 500, R"({"result":"db down"})"},
        {0, "", 200, ""},
    };
    for (const Case& c : cases) {
        // Drops the hooks of the row before; otherwise the 503 of the first row would still stand
        // in the second, which forces no status.
        ASSERT_TRUE(server.Reset());
        if (c.status) {
            ASSERT_TRUE(server.SetStatus("/api/user/login", c.status));
        }
        // Tests the pointer and not the text, so the last row still sets its empty body.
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
    // Status 0 lifts a forced status, and ClearReply removes the empty body the last row left, so
    // the login below reaches the route.
    ASSERT_TRUE(server.SetStatus("/api/user/login", 0));
    ASSERT_TRUE(server.ClearReply("/api/user/login"));
    EXPECT_EQ(Login("hooked").value("isNew", ""), "true") << "no hooked call reached the route";
}

// A delayed request gets no answer while the delay lasts; a reset lets it go at once.
TEST_F(DevServerHooks, DelayHoldsTheReplyUntilItEndsOrAReset) {
    // Thirty seconds is far beyond the 300 ms the impatient client waits, so its failure can only
    // mean the reply was held.
    ASSERT_TRUE(server.SetDelay("/api/server/servertime", 30));
    httplib::Client impatient("127.0.0.1", server.Port());
    impatient.set_read_timeout(std::chrono::milliseconds(300));
    EXPECT_FALSE(impatient.Get("/api/server/servertime"));

    // Written by the thread and read only after join, so it needs no lock.
    std::optional<DevServerProcess::Reply> held;
    // The log already holds the impatient request, so a size of 2 means this one has arrived as
    // well.
    std::thread waiting([&] { held = server.Get("/api/server/servertime"); });
    // The reset must come after the second request is held, or it would prove nothing.
    for (int tries = 0; tries < 10'000 && server.Requests().value_or(nlohmann::ordered_json()).size() < 2; ++tries)
        std::this_thread::yield();
    ASSERT_TRUE(server.Reset());
    waiting.join();
    ASSERT_TRUE(held);
    // The released request is answered normally rather than dropped.
    EXPECT_EQ(held->status, 200);
}

TEST_F(DevServerHooks, BadHookCallsAreRefused) {
    // 42 is no three-digit HTTP status; 0, which lifts a forced one, is accepted.
    EXPECT_FALSE(server.SetStatus("/api/user/login", 42));
    EXPECT_FALSE(server.SetDelay("/api/user/login", -1));
    // The delay and the body here are acceptable in themselves, so the empty path is what gets
    // these two calls refused.
    EXPECT_FALSE(server.SetDelay("", 1));
    EXPECT_FALSE(server.SetReply("", "{}"));
}

// The answer has to be 404 and not 401: with test mode off the paths are unknown, not merely
// locked.
TEST(DevServerHooksOff, WithoutTestModeTheHooksDoNotExist) {
    DevServerProcess server({}, false);
    ASSERT_TRUE(server.Running()) << server.StartError();
    for (const char* path : {"/test/reset", "/test/clock", "/test/status"})
        EXPECT_EQ(server.Post(path, {{"time", "0"}})->status, 404) << path;
    EXPECT_EQ(server.Get("/test/requests")->status, 404);
    EXPECT_FALSE(server.Requests());
}

// Every /test/ route answers only the test-hook key: not a call without it, with another key or with the operator
// key; and the operator's routes do not take the test-hook key. A hook refused changes nothing.
TEST(DevServerHookKey, EveryHookNeedsItsOwnKeyAndTheOperatorsRoutesRefuseIt) {
    constexpr const char* OperatorKey = "hook-test-operator-key";
    DevServerProcess server({"--operator-key", OperatorKey});
    ASSERT_TRUE(server.Running()) << server.StartError();
    // A bare client sends no key header beyond those passed to it, so the case without a key
    // really has none.
    httplib::Client client("127.0.0.1", server.Port());
    // The bodies are filled in, so a hook that ran in spite of its key would leave a trace such as
    // a 503 or a clock in 2090.
    const std::pair<const char*, const char*> posts[] = {
        {"/test/delay", "path=/api/server/servertime&seconds=30"},
        {"/test/status", "path=/api/server/servertime&code=503"},
        {"/test/reply", "path=/api/server/servertime&body=x"},
        {"/test/reset", ""},
        {"/test/clock", "time=01/01/2090 00:00:00"},
        {"/test/signin", "token=t&id=g-1"},
        {"/test/socket/push", "event=refreshPackage"},
        {"/test/socket/restart", "downMs=0"},
        {"/test/socket/freeze", ""},
        {"/test/shoppack", "ios=a&android=b&show=true&sale=true"},
    };
    const char* gets[] = {"/test/clock", "/test/requests", "/test/socket/events"};
    // In turn: no key, a wrong key, the operator key in the hook header, and the right hook key in
    // the operator header.
    const httplib::Headers refusedKeys[] = {
        {},
        {{DevServerProcess::TestHookHeader, "not-the-key"}},
        {{DevServerProcess::TestHookHeader, OperatorKey}},
        {{DevServerTest::OperatorHeader, DevServerProcess::TestHookKey()}},
    };
    for (const httplib::Headers& headers : refusedKeys) {
        for (const auto& [path, body] : posts) {
            const auto reply = client.Post(path, headers, body, "application/x-www-form-urlencoded");
            ASSERT_TRUE(reply) << path;
            EXPECT_EQ(reply->status, 401) << path;
        }
        for (const char* path : gets) {
            const auto reply = client.Get(path, headers);
            ASSERT_TRUE(reply) << path;
            EXPECT_EQ(reply->status, 401) << path;
        }
    }
    // This is the path the refused delay and status calls aimed at, so either one taking effect
    // would show here.
    const auto time = client.Get("/api/server/servertime");
    ASSERT_TRUE(time);
    EXPECT_EQ(time->status, 200) << "no refused hook held or replaced the route";
    EXPECT_EQ(time->body.find("2090"), std::string::npos) << "the clock did not move: " << time->body;

    // A complete notice, so the key alone decides: the same fields get 401 with the hook key in
    // either header and 200 with the operator key.
    const DevServerProcess::Fields notice = {
        {"validId", DevServerTest::ValidId},
        {"data", R"({"noticeType":1,"title":"t","contents":"c","postingDate":"07/01/2025 00:00:00"})"}};
    for (const DevServerProcess::Headers& headers :
         {DevServerProcess::Headers{{DevServerTest::OperatorHeader, DevServerProcess::TestHookKey()}},
          DevServerProcess::Headers{{DevServerProcess::TestHookHeader, DevServerProcess::TestHookKey()}}})
        EXPECT_EQ(server.Post("/api/notice/addNotice", notice, headers)->status, 401);
    EXPECT_EQ(server.Post("/api/notice/addNotice", notice, {{DevServerTest::OperatorHeader, OperatorKey}})->status,
              200);
}

// A test mode without a key of its own would answer no hook, and one that is the operator key would let a hook's
// holder act as the operator: the server does not start.
TEST(DevServerHookKey, TestModeNeedsAKeyOtherThanTheOperators) {
    // Passing the hook key as the operator key makes the two equal.
    DevServerProcess sameKey({"--operator-key", DevServerProcess::TestHookKey()});
    EXPECT_FALSE(sameKey.Running());
    // Parse runs inside the test itself, so its error text can be read; it has to name the
    // variable that is lacking.
    std::string error;
    EXPECT_FALSE(ServerOptions::Parse({"--test-mode"}, error)) << "no key";
    EXPECT_NE(error.find(ServerOptions::TestHookKeyVariable), std::string::npos) << error;
}
