#include "tests/backend/DevServerFixture.h"

namespace {
using QuorSettingsTest = DevServerFixture;

TEST_F(QuorSettingsTest, BeforeAnyReplyLookupsAreFalseOrEmptyAndLogged) {
    EXPECT_FALSE(QuorSettings::GetBool(QuorSettings::CDN));
    EXPECT_EQ(QuorSettings::GetString(QuorSettings::SELECTSERVER), "");
    EXPECT_TRUE(Logged(LogType::Log, "QuorSettings is null : cdn"));
    EXPECT_TRUE(Logged(LogType::Log, "QuorSettings is null : connect_server"));
}

TEST_F(QuorSettingsTest, SettingsCallKeepsTheBackendsSettings) {
    const Outcome outcome = Run([](Outcome& o) { QuorServer::GetSetting(o.Success(), o.Fail()); });
    ASSERT_EQ(outcome.successes.size(), 1u);
    EXPECT_EQ(QuorSettings::GetString(QuorSettings::SELECTSERVER), "work");
    EXPECT_FALSE(QuorSettings::GetBool(QuorSettings::CDN));
    EXPECT_TRUE(QuorSettings::GetBool(QuorSettings::WITHRAW));
    EXPECT_TRUE(QuorSettings::GetBool(QuorSettings::LOGOUT));
    EXPECT_FALSE(QuorSettings::GetBool(QuorSettings::GOOGLE));
}

TEST_F(QuorSettingsTest, ValuesReadAsTextInAnyLetterCase) {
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
    ASSERT_TRUE(QuorSettings::SetData(R"({"coupon":true})"));
    struct Case {
        std::string reply;
        bool succeeds;
    };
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
