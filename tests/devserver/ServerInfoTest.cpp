/*
 * Asks a server for its certificate check, state, version and settings and compares the replies
 * with fixed values. The key is the exception, as it differs per database: it is compared between
 * servers, where one with its own database must answer another key and one started on the first
 * server's database the same key.
 */
#include <algorithm>
#include <cctype>

#include "tests/devserver/DevServerTest.h"

using DevServerInfo = DevServerTest;

TEST_F(DevServerInfo, StateVersionAndCertificate) {
    EXPECT_EQ(Call("/certi", {{"id", ValidId}}).value("result", ""), "True");

    const nlohmann::json state = Call("/api/server/serverstate", {{"id", ValidId}});
    EXPECT_EQ(state.value("state", ""), "open");
    const std::string key = state.value("key", "");
    EXPECT_EQ(key.size(), 16u);
    // The lambda takes unsigned char because std::isalnum is undefined for negative char values.
    EXPECT_TRUE(std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalnum(c); })) << key;
    EXPECT_EQ(Call("/api/server/serverstate", {{"id", ValidId}}).value("key", ""), key);
    DevServerProcess other;
    ASSERT_TRUE(other.Running());
    const auto otherState = other.Post("/api/server/serverstate", {{"id", ValidId}});
    ASSERT_TRUE(otherState);
    EXPECT_EQ(otherState->body.find(key), std::string::npos) << "a new database makes a new key";
    // The players' token files are encrypted with it: a later start on the same database keeps it.
    DevServerProcess restarted({"--db", server.DbPath()});
    ASSERT_TRUE(restarted.Running()) << restarted.StartError();
    const auto restartedState = restarted.Post("/api/server/serverstate", {{"id", ValidId}});
    ASSERT_TRUE(restartedState);
    EXPECT_NE(restartedState->body.find(key), std::string::npos) << restartedState->body;

    const nlohmann::json version = Call("/api/server/version", {{"id", ValidId}});
    EXPECT_EQ(version.value("android", ""), "1.0.0");
    EXPECT_FALSE(version.value("androidstate", "").empty());
}

TEST_F(DevServerInfo, SettingsSendTheClientToThisServerWithBuiltInTables) {
    const auto reply =
        server.Post("/api/setting/getSetting", {{"validId", ValidId}, {"version", "1.0.0"}, {"os", "Android"}});
    ASSERT_TRUE(reply);
    // Compared as text, so the member order and the unquoted booleans are checked along with the
    // values.
    EXPECT_EQ(reply->body, R"({"connect_server":"work","cdn":false,"coupon":true,"withdraw":true,"logout":true,)"
                           R"("googlechange":false})");
}
