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

// A platform login (empty password) or account link is taken only for an id whose sign-in token passed the
// token check; every refusal of the link is free of the letters "ok" that the client takes for success.
TEST_F(DevServerLogin, PlatformSignInNeedsACheckedToken) {
    auto tokenCheck = [&](const char* token) {
        return Call("/api/user/gpgscheck", {{"validId", ValidId}, {"token", token}});
    };
    auto link = [&](const std::string& uuid, const char* id) {
        const auto reply =
            server.Post("/api/user/changefederation",
                        {{"validId", ValidId}, {"userUUID", uuid}, {"logintype", "google"}, {"id", id}}, Session(uuid));
        EXPECT_TRUE(reply && reply->status == 200);
        return reply ? reply->body : std::string();
    };
    ASSERT_EQ(Call("/test/signin", {{"token", "id-token-of-g1"}, {"id", "g1"}}).value("result", ""), "ok");
    ASSERT_EQ(Call("/test/signin", {{"token", "id-token-of-g2"}, {"id", "g2"}}).value("result", ""), "ok");

    EXPECT_TRUE(Login("g1", "", "google").contains("fail")) << "no token check yet";
    EXPECT_TRUE(tokenCheck("forged-token").contains("fail"));
    const std::string owner = Guest("linker");
    const std::string unlinked = link(owner, "g1");
    EXPECT_EQ(unlinked.find("ok"), std::string::npos) << unlinked;

    EXPECT_EQ(tokenCheck("id-token-of-g1").value("result", ""), "g1");
    EXPECT_EQ(link(owner, "g1"), R"({"result":"ok"})");
    const nlohmann::json google = Login("g1", "", "google");
    EXPECT_EQ(google.value("uuid", ""), owner) << "the linked account";
    EXPECT_EQ(google.value("logintype", ""), "google");
    EXPECT_EQ(Login("g1", "any password", "google").value("uuid", ""), owner) << "the check is the proof";
    EXPECT_NE(Guest("linker"), owner) << "the guest login no longer reaches the linked account";

    EXPECT_EQ(tokenCheck("id-token-of-g2").value("result", ""), "g2");
    EXPECT_EQ(Login("g2", "", "google").value("isNew", ""), "true");
    const std::string taken = link(Guest("second"), "g2");
    EXPECT_EQ(taken.find("ok"), std::string::npos) << "g2 already has its account: " << taken;
}

TEST_F(DevServerLogin, PasswordsAndSessionTokensAreStoredOnlyAsHashes) {
    const std::string alice = Guest("alice");
    Login("bob", "570381942");
    ASSERT_EQ(tokens.count(alice), 1u);
    FILE* file = std::fopen(server.DbPath().c_str(), "rb");
    ASSERT_NE(file, nullptr);
    std::string bytes;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, n);
    std::fclose(file);
    EXPECT_NE(bytes.find("alice"), std::string::npos) << "the database file holds the accounts";
    EXPECT_EQ(bytes.find(GuestPassword), std::string::npos);
    EXPECT_EQ(bytes.find(tokens[alice]), std::string::npos);
}
