/*
 * Checks the settings store: how a reply to GetSetting fills it, how its values are read as
 * booleans or text, and how its connect_server entry steers the address of later calls. A reply is
 * stored before the next call picks its address, so a change of server shows from the following
 * call on. Replies that bring no usable settings leave the store as it was.
 */
#include "tests/backend/DevServerFixture.h"

namespace {
using QuorSettingsTest = DevServerFixture;

// A lookup before the first reply does not fail. It gives false or an empty text and logs the key
// it was asked for.
TEST_F(QuorSettingsTest, BeforeAnyReplyLookupsAreFalseOrEmptyAndLogged) {
    EXPECT_FALSE(QuorSettings::GetBool(QuorSettings::CDN));
    EXPECT_EQ(QuorSettings::GetString(QuorSettings::SELECTSERVER), "");
    EXPECT_TRUE(Logged(LogType::Log, "QuorSettings is null : cdn"));
    EXPECT_TRUE(Logged(LogType::Log, "QuorSettings is null : connect_server"));
}

// The expected values are those the local backend answers with when no reply has been set by the
// test.
TEST_F(QuorSettingsTest, SettingsCallKeepsTheBackendsSettings) {
    const Outcome outcome = Run([](Outcome& o) { QuorServer::GetSetting(o.Success(), o.Fail()); });
    ASSERT_EQ(outcome.successes.size(), 1u);
    EXPECT_EQ(QuorSettings::GetString(QuorSettings::SELECTSERVER), "work");
    EXPECT_FALSE(QuorSettings::GetBool(QuorSettings::CDN));
    EXPECT_TRUE(QuorSettings::GetBool(QuorSettings::WITHRAW));
    EXPECT_TRUE(QuorSettings::GetBool(QuorSettings::LOGOUT));
    EXPECT_FALSE(QuorSettings::GetBool(QuorSettings::GOOGLE));
}

TEST_F(QuorSettingsTest, FirstReplyFillsTheStoreAndItsConnectServerAddressesTheNextCall) {
    // The development address is the fixture's server; the release address a second one.
    DevServerProcess release;
    ASSERT_TRUE(release.Running()) << release.StartError();
    Settings::Set("env.serverUrl", release.BaseUrl());
    // Done after the release address is set, so that ENV does not answer with what it held before.
    ENV::ResetForTests();

    const Outcome first = Run([](Outcome& o) { QuorServer::GetSetting(o.Success(), o.Fail()); });
    ASSERT_EQ(first.successes.size(), 1u);
    EXPECT_EQ(QuorSettings::GetString(QuorSettings::SELECTSERVER), "work");
    // The same call as before, but the stored "work" now sends it to the release server.
    const Outcome second = Run([](Outcome& o) { QuorServer::GetSetting(o.Success(), o.Fail()); });
    ASSERT_EQ(second.successes.size(), 1u);
    Run([](Outcome& o) { QuorServer::GetEventSetting(o.Success(), o.Fail()); });

    EXPECT_EQ(Sent(QuorServer::getSetting).size(), 1u) << "only the first fetch goes to the development address";
    EXPECT_TRUE(Sent(QuorServer::getEventsetting).empty());
    const auto requests = release.Requests();
    ASSERT_TRUE(requests.has_value());
    // Compared as an ordered list: the second settings call and then the event settings, and
    // nothing besides.
    std::vector<std::string> paths;
    for (const auto& request : *requests) paths.push_back(request.value("path", ""));
    EXPECT_EQ(paths, (std::vector<std::string>{QuorServer::getSetting, QuorServer::getEventsetting}));

    // Settings that name another server send the next call back to the development address.
    ASSERT_TRUE(release.SetReply(QuorServer::getSetting, R"({"connect_server":"test"})"));
    // This call still goes to the release server, since "work" is in force until its reply
    // arrives. The reply names "test", so the event call after it goes to the development server.
    Run([](Outcome& o) { QuorServer::GetSetting(o.Success(), o.Fail()); });
    Run([](Outcome& o) { QuorServer::GetEventSetting(o.Success(), o.Fail()); });
    EXPECT_EQ(Sent(QuorServer::getEventsetting).size(), 1u);
}

TEST_F(QuorSettingsTest, SettingsCallSendsTheVersionAndThePlatform) {
    Run([](Outcome& o) { QuorServer::GetSetting(o.Success(), o.Fail()); });
    const auto forms = Sent(QuorServer::getSetting);
    ASSERT_EQ(forms.size(), 1u);
    // The form is a list of pairs, so the order of the fields is checked too.
    EXPECT_EQ(
        forms[0],
        (QuorServer::Form{{"validId", QuorServer::ValidId()}, {"version", ENV::now().appVersion}, {"os", "Android"}}));
    EXPECT_TRUE(Logged(LogType::Log, "OS CHECK : Android"));
}

TEST_F(QuorSettingsTest, ValuesReadAsTextInAnyLetterCase) {
    // The reply mixes real booleans with text. A real true reads back as the text "True", "TRUE"
    // counts as true, and "no" counts as false.
    ASSERT_TRUE(devserver.SetReply(QuorServer::getSetting,
                                   R"({"googlechange":true,"coupon":false,"withdraw":"TRUE","logout":"no"})"));
    Run([](Outcome& o) { QuorServer::GetSetting(o.Success(), o.Fail()); });
    EXPECT_TRUE(QuorSettings::GetBool(QuorSettings::GOOGLE));
    EXPECT_FALSE(QuorSettings::GetBool(QuorSettings::COUPON));
    EXPECT_TRUE(QuorSettings::GetBool(QuorSettings::WITHRAW));
    EXPECT_FALSE(QuorSettings::GetBool(QuorSettings::LOGOUT)) << "not a boolean";
    EXPECT_EQ(QuorSettings::GetString(QuorSettings::GOOGLE), "True");
}

TEST_F(QuorSettingsTest, EmptyNullOrUnreadableReplyKeepsTheSettingsInForce) {
    // Puts a known value in force. The store is not reset between the rows, so this one value has
    // to survive all four replies.
    ASSERT_TRUE(QuorSettings::SetData(R"({"coupon":true})"));
    struct Case {
        std::string reply;
        bool succeeds;
    };
    // An empty reply and a JSON null count as success without new settings. Text that is no JSON,
    // and JSON that is no object, end in a failure.
    const Case cases[] = {{"", true}, {"null", true}, {"<html>busy</html>", false}, {"[1,2]", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        ASSERT_TRUE(devserver.SetReply(QuorServer::getSetting, c.reply));
        const Outcome outcome = Run([](Outcome& o) { QuorServer::GetSetting(o.Success(), o.Fail()); });
        EXPECT_EQ(outcome.successes.size(), c.succeeds ? 1u : 0u);
        EXPECT_TRUE(QuorSettings::GetBool(QuorSettings::COUPON));
    }
}
}  // namespace
