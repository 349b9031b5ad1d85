/*
 * Checks what the client makes of the backend's replies: which handler runs, with what text, and
 * which QuorServer fields change. Most tests either take the dev server's own answer or put a
 * fixed reply or status on one path, then make the call and wait for its outcome. Fields such as
 * isWhite and cryptKey are set beforehand where the point is that a reply changes them or leaves
 * them alone.
 */
#include "tests/backend/DevServerFixture.h"

namespace {
using QuorServerReplies = DevServerFixture;

TEST_F(QuorServerReplies, VersionComparisonGoesPartByPart) {
    struct Case {
        std::string app, server;
        bool current;
    };
    // Parts are compared as numbers: 10 is above 9, so 1.0.10 is newer than 1.0.9 although it
    // sorts lower as text. A missing part does not make a version older, so 1.1 passes against
    // 1.1.0. Earlier parts win, so 1.2.9 is behind 1.3.0.
    const Case cases[] = {
        {"1.0.10", "1.0.9", true}, {"1.0.9", "1.0.10", false}, {"1.1", "1.1.0", true},   {"1.2.10", "1.2.9", true},
        {"1.2.9", "1.3.0", false}, {"1.0.0", "1.0.0", true},   {"2.0.0", "1.9.9", true}, {"0.9.9", "1.0.0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.app + " against " + c.server);
        // The app's version is changed through the settings, and the reset after it makes ENV take
        // the new value for this row.
        Settings::Set("app.version", c.app);
        ENV::ResetForTests();
        ASSERT_TRUE(devserver.SetReply(QuorServer::version,
                                       R"({"android":")" + c.server + R"(","androidstate":"Please update"})"));
        const Outcome outcome = Run([](Outcome& o) { QuorServer::CheckGameVersion(o.SuccessAction(), o.Fail()); });
        if (c.current) {
            EXPECT_EQ(outcome.successes.size(), 1u);
            EXPECT_TRUE(outcome.failures.empty());
        } else {
            // The text given to the fail handler is the reply's androidstate, not a message of the
            // client's own.
            EXPECT_EQ(outcome.failures, std::vector<std::string>{"Please update"});
        }
    }
}

TEST_F(QuorServerReplies, CurrentAppPassesTheBackendsVersionCheck) {
    // No fixed reply here: the default app version is held against the version the dev server
    // itself announces.
    const Outcome outcome = Run([](Outcome& o) { QuorServer::CheckGameVersion(o.SuccessAction(), o.Fail()); });
    EXPECT_EQ(outcome.successes.size(), 1u);
}

TEST_F(QuorServerReplies, ServerStateKeepsKnownStatesAndTakesTheKey) {
    Run([](Outcome& o) { QuorServer::GetServerState(o.SuccessAction()); });
    EXPECT_EQ(QuorServer::serverState, "open");
    EXPECT_FALSE(QuorServer::cryptKey.empty());

    struct Case {
        std::string state, expected;
    };
    // A state outside the three known ones is stored as "fail". The call still succeeds and the
    // key is still taken, so "rebooting" leaves "fail" together with "key-rebooting".
    const Case cases[] = {{"maintenance", "maintenance"}, {"open", "open"}, {"close", "close"}, {"rebooting", "fail"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // The pieces join to a reply such as {"state":"close","key":"key-close"}. A different key
        // per row shows that each reply's own key is taken.
        ASSERT_TRUE(devserver.SetReply(QuorServer::serverstate,
                                       R"({"state":")" + c.state + R"(","key":"key-)" + c.state + R"("})"));
        const Outcome outcome = Run([](Outcome& o) { QuorServer::GetServerState(o.SuccessAction()); });
        EXPECT_EQ(outcome.successes.size(), 1u);
        EXPECT_EQ(QuorServer::serverState, c.expected);
        EXPECT_EQ(QuorServer::cryptKey, "key-" + c.state);
    }
}

TEST_F(QuorServerReplies, ServerStateFailsOpenlyOnATransportFailure) {
    // Set to a known value so that a failure which cleared or replaced the key would show.
    QuorServer::cryptKey = "kept";
    ASSERT_TRUE(devserver.SetStatus(QuorServer::serverstate, 502));
    // The call takes one handler and runs it on failure too, so the caller has to look at
    // serverState to learn how it went.
    const Outcome outcome = Run([](Outcome& o) { QuorServer::GetServerState(o.SuccessAction()); });
    EXPECT_EQ(outcome.successes.size(), 1u) << "the start routine goes on to the state gate";
    EXPECT_EQ(QuorServer::serverState, "fail");
    EXPECT_EQ(QuorServer::cryptKey, "kept");
}

TEST_F(QuorServerReplies, ValidWhiteLooksForYes) {
    SignIn("kqvx20240501");
    // Starts as true, so the backend's no has to clear the flag actively. From false, a reply that
    // was ignored would look the same.
    QuorServer::isWhite = true;
    Outcome outcome = Run([](Outcome& o) { QuorServer::ValidWhite(o.SuccessAction(), o.FailAction()); });
    EXPECT_EQ(outcome.successes.size(), 1u);
    EXPECT_FALSE(QuorServer::isWhite) << "not on the backend's list";

    ASSERT_TRUE(devserver.SetReply(QuorServer::validwhite, R"({"result":"yes"})"));
    outcome = Run([](Outcome& o) { QuorServer::ValidWhite(o.SuccessAction(), o.FailAction()); });
    EXPECT_TRUE(QuorServer::isWhite);

    ASSERT_TRUE(devserver.SetStatus(QuorServer::validwhite, 500));
    // The "yes" reply is still in place under the 500 status. Starting from false shows that the
    // body of a failed request is not read as an answer.
    QuorServer::isWhite = false;
    outcome = Run([](Outcome& o) { QuorServer::ValidWhite(o.SuccessAction(), o.FailAction()); });
    EXPECT_EQ(outcome.failures.size(), 1u);
    EXPECT_FALSE(QuorServer::isWhite) << "a failure leaves it as it was, whatever the body says";
}

TEST_F(QuorServerReplies, BanCheckPassesUntilTheAccountIsBanned) {
    SignIn("kqvx20240501");
    ASSERT_TRUE(SystemClock::SetTimeZone("UTC0"));
    // Setban takes its dates from the system clock. Fixing that clock to the server time makes the
    // seven days cover the moment of the second check.
    SystemClock::SetFixedUtc(manager->servertime);
    Outcome outcome = Run([](Outcome& o) { QuorServer::CheckBanPeriod(o.Success(), o.Fail()); });
    EXPECT_EQ(outcome.successes.size(), 1u);

    QuorServer::Setban({}, {});
    // Setban is given no handlers, so the empty list is the sign that the ban is stored. Checking
    // sooner could still find the account free.
    ASSERT_TRUE(StepUntil([] { return QuorServer::processingList.empty(); }));
    outcome = Run([](Outcome& o) { QuorServer::CheckBanPeriod(o.Success(), o.Fail()); });
    ASSERT_EQ(outcome.failures.size(), 1u) << "banned for seven days from now";
    EXPECT_NE(outcome.failures[0].find("\"banreason\":\"test\""), std::string::npos) << "the whole reply";
}

// "result" is read as text, and a true or false JSON value reads as "True" or "False".
TEST_F(QuorServerReplies, BanCheckPassesOnlyOnResultFalse) {
    struct Case {
        std::string reply;
        bool passes;
    };
    // The match is exact and in upper and lower case. The JSON value false passes because it reads
    // as "False", but the string "false" does not, and a reply without result counts as banned.
    const Case cases[] = {
        {R"({"result":"False"})", true},
        {R"({"result":false})", true},
        {R"({"result":"True"})", false},
        {R"({"result":"false"})", false},
        {R"({})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        ASSERT_TRUE(devserver.SetReply(QuorServer::checkbanperiod, c.reply));
        const Outcome outcome = Run([](Outcome& o) { QuorServer::CheckBanPeriod(o.Success(), o.Fail()); });
        // Whichever handler runs gets the reply text unchanged, and exactly once.
        EXPECT_EQ(c.passes ? outcome.successes : outcome.failures, std::vector<std::string>{c.reply});
    }
}

TEST_F(QuorServerReplies, CertificateSucceedsOnceOnResultTrue) {
    // A refusal must leave isInit false, because Init sends nothing once it is true and the second
    // attempt below would then never go out.
    ASSERT_TRUE(devserver.SetReply(QuorServer::certificate, R"({"result":"False"})"));
    const Outcome refused = Run([](Outcome& o) { QuorServer::Init(o.SuccessAction(), o.FailAction()); });
    EXPECT_EQ(refused.failures.size(), 1u);
    EXPECT_FALSE(QuorServer::isInit);

    // Removes the fixed refusal, so the dev server's own answer decides the second attempt.
    ASSERT_TRUE(devserver.ClearReply(QuorServer::certificate));
    const Outcome accepted = Run([](Outcome& o) { QuorServer::Init(o.SuccessAction(), o.FailAction()); });
    EXPECT_EQ(accepted.successes.size(), 1u);
    EXPECT_TRUE(QuorServer::isInit);

    // The count stays at 2, one request for the refusal and one for the success. The frames in
    // between give an unwanted third request time to arrive.
    QuorServer::Init({}, {});
    StepAWhile(10);
    EXPECT_EQ(Sent(QuorServer::certificate).size(), 2u) << "nothing is sent once initialised";
}

TEST_F(QuorServerReplies, SignInTokenCheckGivesTheVerifiedIdOrTheRefusal) {
    const Outcome refused = Run([](Outcome& o) { QuorServer::GpgsTokenCheck("id-token", o.Success(), o.Fail()); });
    ASSERT_EQ(refused.failures.size(), 1u) << "a token the backend does not know";
    EXPECT_NE(refused.failures[0].find("not valid"), std::string::npos);

    // On success the handler gets the bare value of result, "g-123", and not the JSON around it.
    ASSERT_TRUE(devserver.SetReply(QuorServer::gpgsTokenCheck, R"({"result":"g-123"})"));
    const Outcome verified = Run([](Outcome& o) { QuorServer::GpgsTokenCheck("id-token", o.Success(), o.Fail()); });
    EXPECT_EQ(verified.successes, std::vector<std::string>{"g-123"});
}

TEST_F(QuorServerReplies, SaveRecordsComeBackAsStored) {
    SignIn("kqvx20240501");
    const std::string record = R"({"version":3,"bTime":0})";
    Outcome saved =
        Run([&](Outcome& o) { QuorServer::SaveUserData("data_user_public", record, o.Success(), o.Fail()); });
    ASSERT_EQ(saved.successes.size(), 1u);
    const Outcome loaded = Run([](Outcome& o) { QuorServer::LoadUserData("data_user_public", o.Success(), o.Fail()); });
    ASSERT_EQ(loaded.successes.size(), 1u);
    // The record was saved as text but comes back as JSON inside the reply, under result and data.
    // Both sides are parsed so that formatting does not matter.
    EXPECT_EQ(nlohmann::json::parse(loaded.successes[0])["result"]["data"], nlohmann::json::parse(record));
    // Nothing was ever saved in this collection. That counts as a success with an empty object,
    // not as a failure, so a caller must expect a record without any fields.
    const Outcome empty = Run([](Outcome& o) { QuorServer::LoadUserData("data_user_private", o.Success(), o.Fail()); });
    ASSERT_EQ(empty.successes.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(empty.successes[0])["result"]["data"], nlohmann::json::object());
}
}  // namespace
