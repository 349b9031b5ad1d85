#include <cstdio>

#include "tests/devserver/DevServerTest.h"

using DevServerLogin = DevServerTest;

TEST_F(DevServerLogin, FirstLoginCreatesTheUserAndTheNextFindsIt) {
    const nlohmann::json first = Login("kqvx2024351234567");
    EXPECT_EQ(first.value("isNew", ""), "true");
    EXPECT_EQ(first.value("logintype", ""), "guest");
    EXPECT_EQ(first.value("nickname", "?"), "");
    const std::string uuid = first.value("uuid", "");
    EXPECT_EQ(uuid.size(), 36u);

    const nlohmann::json again = Login("kqvx2024351234567");
    EXPECT_EQ(again.value("isNew", ""), "false");
    EXPECT_EQ(again.value("uuid", ""), uuid);

    EXPECT_NE(Guest("kqvx2024350000000"), uuid) << "another guest id is another account";
}

TEST_F(DevServerLogin, WrongPasswordFailsAndChangesNothing) {
    const std::string uuid = Guest("tester");
    const nlohmann::json wrong = Login("tester", "not-the-password");
    EXPECT_TRUE(wrong.contains("fail"));
    EXPECT_FALSE(wrong.contains("uuid"));
    EXPECT_EQ(Login("tester").value("uuid", ""), uuid);
}

TEST_F(DevServerLogin, CustomLoginUsesTheSameAccounts) {
    const std::string uuid = Guest("qa-account");
    const nlohmann::json custom =
        Call("/api/user/customlogin",
             {{"validId", ValidId}, {"userId", "qa-account"}, {"userPw", GuestPassword}, {"userLoginType", "guest"}});
    EXPECT_EQ(custom.value("uuid", ""), uuid);
}

// Platform tokens cannot be checked here, so every platform path refuses, and the account link's refusal never
// holds the letters "ok" that the client takes for success.
TEST_F(DevServerLogin, PlatformSignInIsRefused) {
    EXPECT_TRUE(Login("google-id", "", "google").contains("fail"));
    EXPECT_TRUE(Call("/api/user/gpgscheck", {{"validId", ValidId}, {"token", "id-token"}}).contains("fail"));

    const std::string uuid = Guest("linker");
    const auto link = server.Post("/api/user/changefederation",
                                  {{"validId", ValidId}, {"userUUID", uuid}, {"logintype", "google"}, {"id", "g1"}});
    ASSERT_TRUE(link);
    EXPECT_EQ(link->status, 200);
    EXPECT_EQ(link->body.find("ok"), std::string::npos) << link->body;
    EXPECT_EQ(Login("linker").value("logintype", ""), "guest");
}

TEST_F(DevServerLogin, PasswordsAreStoredOnlyAsSaltedHashes) {
    Guest("alice");
    Login("bob", "570381942");
    FILE* file = std::fopen(server.DbPath().c_str(), "rb");
    ASSERT_NE(file, nullptr);
    std::string bytes;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, n);
    std::fclose(file);
    EXPECT_NE(bytes.find("alice"), std::string::npos) << "the database file holds the accounts";
    EXPECT_EQ(bytes.find(GuestPassword), std::string::npos);
}
