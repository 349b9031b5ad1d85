/*
 * Checks how QuorServer sends its calls: which address they go to, what happens to a second call
 * on a busy path, and how errors, time-outs and throwing handlers end. Two local backends record
 * what reaches them, and the tests compare those logs with the callbacks gathered in an Outcome.
 * To hold a path busy, a test sets a delay, makes its calls, and then resets the backend, which
 * lets the held request go. Since the reset also clears the log, counts taken after it cover later
 * requests only.
 */
#include <stdexcept>
#include <thread>

#include "data/DateText.h"
#include "tests/backend/DevServerFixture.h"

namespace {
// The transport rules. A second local backend stands at the release address; devserver is the development one.
// A delayed path holds its requests until the test resets the hooks, which also empties the request log.
class QuorServerTransport : public DevServerFixture {
protected:
    // Long enough that a held request does not get its reply by itself during a test; it ends by
    // Reset or by the client's own time-out.
    static constexpr double Held = 30.0;

    void SetUp() override {
        // The member has started its process by now. A failed assertion here keeps the test body
        // from running without a release server.
        ASSERT_TRUE(release.Running()) << release.StartError();
        DevServerFixture::SetUp();
        Settings::Set("env.serverUrl", release.BaseUrl());
    }

    DevServerProcess release;
};

// On this path a busy state means that the new call is thrown away, unlike the waiting paths of
// the next test.
TEST_F(QuorServerTransport, SecondCallOnABusyPathIsDroppedWhileOtherPathsRun) {
    ASSERT_TRUE(devserver.SetDelay(QuorServer::checknick, Held));
    Outcome first, second, other;
    QuorServer::CheckNIck("Rex", first.Success(), first.Fail());
    // Both dropped calls share one Outcome, so a callback from either would show in it.
    QuorServer::CheckNIck("Rex", second.Success(), second.Fail());
    QuorServer::CheckNIck("Rex", second.Success(), second.Fail());
    QuorServer::GetServerState(other.SuccessAction());

    // The held path cannot finish yet, so this reply proves that paths do not block each other. By
    // then the held request is in the log as well.
    ASSERT_TRUE(StepUntil([&] { return other.Done(); })) << "a different path is not held up";
    EXPECT_TRUE(InFlight(QuorServer::checknick));
    EXPECT_EQ(Sent(QuorServer::checknick).size(), 1u);

    ASSERT_TRUE(devserver.Reset());
    ASSERT_TRUE(StepUntil([&] { return first.Done(); }));
    // Nothing signals that a call was dropped, so some frames pass to let a late request or
    // callback appear.
    StepAWhile();
    EXPECT_EQ(first.successes.size(), 1u);
    EXPECT_FALSE(second.Done()) << "a dropped call gets no callback at all";
    EXPECT_TRUE(Sent(QuorServer::checknick).empty()) << "and sends nothing later";
    EXPECT_TRUE(QuorServer::processingList.empty());
}

// Every waiting path, and the item logs, which wait their turn too.
TEST_F(QuorServerTransport, WaitingPathsSendTheSecondCallAfterTheFirst) {
    SignIn("kqvx20240501");
    // One row gives a path and a call that posts to it; the loop makes the same call twice.
    struct Case {
        std::string path;
        std::function<void(Outcome&)> call;
    };
    const Case cases[] = {
        {QuorServer::loaduserdata,
         [](Outcome& o) { QuorServer::LoadUserData("data_user_public", o.Success(), o.Fail()); }},
        {QuorServer::saveuserdata,
         [](Outcome& o) { QuorServer::SaveUserData("data_user_public", "{}", o.Success(), o.Fail()); }},
        {QuorServer::setUserLevel, [](Outcome& o) { QuorServer::SetUserLevel(o.Success(), o.Fail()); }},
        {QuorServer::changnFederation,
         [](Outcome& o) { QuorServer::ChangnFederation("g-1", FederationType::Google, o.Success(), o.Fail()); }},
        {QuorServer::checkbanperiod, [](Outcome& o) { QuorServer::CheckBanPeriod(o.Success(), o.Fail()); }},
        {QuorServer::getItemLog,
         [](Outcome& o) {
             QuorServer::GetItemLog(ItemInfoType::Bone, 5, ItemRoute::Drone, std::nullopt, o.Success(), o.Fail());
         }},
        {QuorServer::useItemLog,
         [](Outcome& o) {
             QuorServer::UseItemLog(ItemInfoType::Meat, 5, ItemRoute::BoneShop, std::nullopt, o.Success(), o.Fail());
         }},
        // Last: it bans the account.
        {QuorServer::setban, [](Outcome&) { QuorServer::Setban({}, {}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_TRUE(devserver.SetDelay(c.path, Held));
        // The callbacks write into these locals, so each turn ends only after processingList is
        // empty.
        Outcome first, second;
        c.call(first);
        c.call(second);
        ASSERT_TRUE(StepUntil([&] { return Sent(c.path).size() == 1; }));
        // Time for the second request to slip out early if it did not wait.
        StepAWhile(10);
        EXPECT_EQ(Sent(c.path).size(), 1u) << "the second waits while the first is in flight";
        ASSERT_TRUE(devserver.Reset());
        // The reset removed the first request from the log, so the one counted here is the second.
        // The empty list adds that both have ended.
        ASSERT_TRUE(StepUntil([&] { return Sent(c.path).size() == 1 && QuorServer::processingList.empty(); }))
            << "then it goes out";
        // Compared with each other and not with true, because the ban call is given no callbacks
        // and leaves both Outcomes undone.
        EXPECT_EQ(first.Done(), second.Done());
    }
}

// A success handler runs while its own path is still marked busy. A save started inside it must
// therefore wait and not be lost, which is how two tables can be uploaded one after the other.
TEST_F(QuorServerTransport, PrivateUploadFromThePublicHandlerGoesOutOnceThePathIsFree) {
    SignIn("kqvx20240501");
    Outcome privateUpload;
    // No run produces 99 requests, so a handler that never ran shows up in the check below.
    std::size_t sentWhileInHandler = 99;
    bool busyInHandler = false;
    QuorServer::SaveUserData("data_user_public", R"({"version":3})",
                             [&](const std::string&) {
                                 busyInHandler = InFlight(QuorServer::saveuserdata);
                                 QuorServer::SaveUserData("data_user_private", R"({"version":3})",
                                                          privateUpload.Success(), privateUpload.Fail());
                                 // Read right after the nested call: the log still holds the
                                 // public save alone, so the private one was not sent on the spot.
                                 sentWhileInHandler = Sent(QuorServer::saveuserdata).size();
                             },
                             {});
    // The private save can finish only after the public handler has returned, so this one wait
    // covers both.
    ASSERT_TRUE(StepUntil([&] { return privateUpload.Done(); }));
    EXPECT_TRUE(busyInHandler) << "the path leaves the list only after the handler";
    EXPECT_EQ(sentWhileInHandler, 1u);
    EXPECT_EQ(privateUpload.successes.size(), 1u);
    const auto sent = Sent(QuorServer::saveuserdata);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0][1].second, "data_user_public");
    EXPECT_EQ(sent[1][1].second, "data_user_private");
}

TEST_F(QuorServerTransport, ErrorStatusReachesFailWithTheErrorTextNotTheBody) {
    // The body carries a text that is easy to search for, so that it would be noticed in the
    // failure message. The reply stays set while the loop changes the status.
    ASSERT_TRUE(devserver.SetReply(QuorServer::checknick, R"({"result":"secret body"})"));
    for (int status : {400, 404, 500, 503}) {
        SCOPED_TRACE(status);
        ASSERT_TRUE(devserver.SetStatus(QuorServer::checknick, status));
        const Outcome outcome = Run([](Outcome& o) { QuorServer::CheckNIck("Rex", o.Success(), o.Fail()); });
        EXPECT_TRUE(outcome.successes.empty());
        ASSERT_EQ(outcome.failures.size(), 1u);
        EXPECT_NE(outcome.failures[0].find("HTTP " + std::to_string(status)), std::string::npos) << outcome.failures[0];
        EXPECT_EQ(outcome.failures[0].find("secret body"), std::string::npos);
        // The log line joins the path and the status, ending for example in " : HTTP 503".
        EXPECT_TRUE(Logged(LogType::Warning, QuorServer::checknick + " : HTTP " + std::to_string(status)));
    }
}

TEST_F(QuorServerTransport, RequestWithoutAnAnswerFailsAfterTheTimeOut) {
    // The client gives up after 0.2 seconds, long before the held path would answer.
    Settings::Set("net.timeoutSec", "0.2");
    ASSERT_TRUE(devserver.SetDelay(QuorServer::checknick, Held));
    Outcome outcome;
    QuorServer::CheckNIck("Rex", outcome.Success(), outcome.Fail());
    ASSERT_TRUE(StepUntil([&] { return outcome.Done(); }, 900)) << "the request must end";
    ASSERT_EQ(outcome.failures.size(), 1u);
    EXPECT_NE(outcome.failures[0].find("timeout"), std::string::npos) << outcome.failures[0];
    EXPECT_FALSE(InFlight(QuorServer::checknick)) << "a later call on the path is sent again";
}

TEST_F(QuorServerTransport, TimeOutComesFromTheFlavorUnlessASettingNamesOne) {
    EXPECT_EQ(QuorServer::TimeoutSeconds(), 30.0);
    Settings::Set("net.timeoutSec", "2.5");
    EXPECT_EQ(QuorServer::TimeoutSeconds(), 2.5);
    // Zero is not taken as "no limit": the value falls back to the same 30 seconds as without a
    // setting.
    Settings::Set("net.timeoutSec", "0");
    EXPECT_EQ(QuorServer::TimeoutSeconds(), 30.0) << "no request may go without a time-out";
}

TEST_F(QuorServerTransport, ThrowingSuccessHandlerFreesThePathAndCallsNothingElse) {
    Outcome outcome;
    QuorServer::CheckNIck(
        "Rex", [](const std::string&) { throw std::runtime_error("bad nickname reply"); }, outcome.Fail());
    // No callback will report the end of this call, so the wait looks at the path itself.
    ASSERT_TRUE(StepUntil([] { return !InFlight(QuorServer::checknick); }));
    EXPECT_TRUE(Logged(LogType::Error, "bad nickname reply"));
    EXPECT_TRUE(outcome.failures.empty());

    // A second call on the path goes through. The log was not reset, so it holds both requests.
    outcome = Run([](Outcome& o) { QuorServer::CheckNIck("Rex", o.Success(), o.Fail()); });
    EXPECT_EQ(outcome.successes.size(), 1u);
    EXPECT_EQ(Sent(QuorServer::checknick).size(), 2u);
}

TEST_F(QuorServerTransport, ConnectServerChoosesTheAddress) {
    // These two addresses are only compared as text; no link is opened to them.
    Settings::Set("env.serverSocketUrldev", "http://dev.local:5000/chat");
    Settings::Set("env.serverSocketUrl", "http://release.local:5000/chat");
    ENV::ResetForTests();
    struct Case {
        // No value means that no settings were ever received, which differs from settings that
        // lack connect_server. Both lead to the development server.
        std::optional<std::string> settings;
        bool toRelease;
    };
    const Case cases[] = {
        {std::nullopt, false},
        {R"({"cdn":true})", false},
        {R"({"connect_server":"test"})", false},
        {R"({"connect_server":"work"})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings.value_or("no settings"));
        // Clears the settings of the previous row, so that the row without settings really has
        // none.
        QuorSettings::ResetForTests();
        if (c.settings) {
            ASSERT_TRUE(QuorSettings::SetData(*c.settings));
        }
        // Both logs start empty on each turn, so the counts below are those of this one call.
        ASSERT_TRUE(devserver.Reset());
        ASSERT_TRUE(release.Reset());
        Run([](Outcome& o) { QuorServer::CheckNIck("Rex", o.Success(), o.Fail()); });
        EXPECT_EQ(release.Requests()->size(), c.toRelease ? 1u : 0u);
        EXPECT_EQ(devserver.Requests()->size(), c.toRelease ? 0u : 1u);
        EXPECT_EQ(QuorServer::serverSocketUrl(),
                  c.toRelease ? "http://release.local:5000/chat" : "http://dev.local:5000/chat");
    }
}

TEST_F(QuorServerTransport, QueuedActionsRunOnePerFrameInOrder) {
    std::vector<int> ran;
    // The actions are queued from another thread, as a socket would do it. They run later inside
    // Engine::Step, so after the join only the test's thread touches the list.
    std::thread socket([&] {
        QuorServer::serverAction.Enqueue([&] { ran.push_back(1); });
        // Records itself and then throws: the third action must still get its turn on the next
        // frame.
        QuorServer::serverAction.Enqueue([&] {
            ran.push_back(2);
            throw std::runtime_error("push handler broke");
        });
        QuorServer::serverAction.Enqueue([&] { ran.push_back(3); });
    });
    socket.join();
    // The list as it stands after each frame. The fourth entry equals the third because the queue
    // is empty by then.
    const std::vector<std::vector<int>> afterFrame = {{1}, {1, 2}, {1, 2, 3}, {1, 2, 3}};
    for (const auto& expected : afterFrame) {
        Engine::Step(FrameSeconds);
        EXPECT_EQ(ran, expected);
    }
    EXPECT_TRUE(Logged(LogType::Error, "push handler broke"));
}

TEST_F(QuorServerTransport, ServerTimeIsAGetWhoseTimeTextIsHandedOn) {
    ASSERT_TRUE(devserver.SetClock("05/01/2090 09:30:00"));
    const Outcome outcome = Run([](Outcome& o) { QuorServer::GetServerTime(o.Success(), o.Fail()); });
    ASSERT_EQ(outcome.successes.size(), 1u);
    // The backend's clock runs on from where it was set.
    const std::optional<DateTime> time = DateText::ParseExact(outcome.successes[0], "M/dd/yyyy h:mm:ss tt");
    ASSERT_TRUE(time) << outcome.successes[0];
    // The clock moves on between setting and asking, so the time is checked against a window of
    // one minute.
    EXPECT_GE(*time, DateTime(2090, 5, 1, 9, 30, 0));
    EXPECT_LT(*time, DateTime(2090, 5, 1, 9, 31, 0));
    EXPECT_TRUE(QuorServer::processingList.empty()) << "a GET is not tracked";
}

TEST_F(QuorServerTransport, WithoutAClientACallFailsAtOnce) {
    Object::Destroy(server->gameObject());
    Engine::Step(FrameSeconds);
    Outcome outcome;
    QuorServer::CheckNIck("Rex", outcome.Success(), outcome.Fail());
    // No frame has passed since the call, so the failure callback ran inside CheckNIck itself.
    ASSERT_EQ(outcome.failures.size(), 1u);
    EXPECT_TRUE(Sent(QuorServer::checknick).empty());
}
}  // namespace
