/*
 * Drives the dev server's account routes for nicknames, bans, levels and deletion. Guest yields
 * the uuid that later calls use to name an account, and Login with the same user name reads that
 * account back. The tests depend on call order, since each step checks the state left by the ones
 * before it.
 */
#include "tests/devserver/DevServerTest.h"

using DevServerAccount = DevServerTest;

TEST_F(DevServerAccount, NicknameIsFreeUntilSomeoneTakesIt) {
    const std::string rex = Guest("rex-owner");
    const std::string max = Guest("max-owner");
    auto check = [&](const char* nick) {
        // A missing "result" reads as empty, so a refusal here is any answer other than "ok",
        // whatever its text.
        return Call("/api/user/checknick", {{"validId", ValidId}, {"userNick", nick}}).value("result", "");
    };
    auto change = [&](const std::string& uuid, const char* nick) {
        return Call("/api/user/changenick", {{"validId", ValidId}, {"userNick", nick}, {"userUUID", uuid}})
            .value("result", "");
    };
    EXPECT_EQ(check("Rex"), "ok");
    EXPECT_EQ(change(rex, "Rex"), "ok");
    EXPECT_NE(check("Rex"), "ok");
    EXPECT_NE(change(max, "Rex"), "ok");
    EXPECT_EQ(change(rex, "Rex"), "ok") << "keeping one's own name is no clash";
    EXPECT_EQ(Login("rex-owner").value("nickname", ""), "Rex");
    // The "?" default would show up if the field were missing, so this proves that the nickname is
    // present and still empty after the refused change.
    EXPECT_EQ(Login("max-owner").value("nickname", "?"), "");
}

// A ban holds from its start to its end by the server's clock.
TEST_F(DevServerAccount, BanHoldsUntilItsEndByTheServerClock) {
    const std::string uuid = Guest("rule-breaker");
    auto banned = [&] {
        return Call("/api/user/checkbanperiod", {{"validId", ValidId}, {"userUUID", uuid}}).value("result", "");
    };
    EXPECT_EQ(banned(), "False");
    // Midnight on 01/01/2030 lies twelve hours after the ban's start below, so the ban is already
    // running when it is set.
    ASSERT_TRUE(server.SetClock("01/01/2030 00:00:00"));
    Call("/api/user/setban", {{"validId", ValidId},
                              {"userUUID", uuid},
                              {"banstart", "12/31/2029 12:00:00"},
                              {"banend", "01/07/2030 12:00:00"},
                              {"banreason", "test"}});
    const nlohmann::json ban = Call("/api/user/checkbanperiod", {{"validId", ValidId}, {"userUUID", uuid}});
    EXPECT_EQ(ban.value("result", ""), "True");
    EXPECT_EQ(ban.value("banend", ""), "01/07/2030 12:00:00");
    EXPECT_EQ(ban.value("banreason", ""), "test");
    // The clock now equals banend exactly, and the ban is over: the end moment itself is no longer
    // banned.
    ASSERT_TRUE(server.SetClock("01/07/2030 12:00:00"));
    EXPECT_EQ(banned(), "False");
}

TEST_F(DevServerAccount, LevelWhiteListAndDeletion) {
    const std::string uuid = Guest("leaver");
    EXPECT_EQ(
        Call("/api/user/setUserLevel", {{"validId", ValidId}, {"userUUID", uuid}, {"level", "42"}}).value("result", ""),
        "ok");
    EXPECT_EQ(Call("/api/whitelist/validwhite", {{"userUUID", uuid}}).value("result", ""), "no");

    // Gives the account stored data first, so the 400 on loading it follows the deletion.
    Call("/api/user/saveuserdata",
         {{"validId", ValidId}, {"collectName", "data_user_public"}, {"userUUID", uuid}, {"data", R"({"version":1})"}});
    EXPECT_EQ(Call("/api/user/deleteUser", {{"validId", ValidId}, {"userUUID", uuid}}).value("result", ""), "ok");
    Call("/api/user/loaduserdata", {{"validId", ValidId}, {"collectName", "data_user_public"}, {"userUUID", uuid}},
         400);
    // The same user name logs in again but gets a new account with a different uuid.
    const nlohmann::json again = Login("leaver");
    EXPECT_EQ(again.value("isNew", ""), "true");
    EXPECT_NE(again.value("uuid", ""), uuid);
}
