/*
 * Tests guest, custom and platform logins against a running server. A guest proves himself with a
 * password; a platform login first has its sign-in token checked, gets a ticket and carries that
 * in a header. Linking needs both the player's session and such a ticket, and moves the account
 * from the guest id to the platform id. The last test reads the database file itself to see what
 * the logins left there.
 */
#include <cstdio>
#include <functional>

#include "tests/devserver/DevServerTest.h"

using DevServerLogin = DevServerTest;

TEST_F(DevServerLogin, FirstLoginCreatesTheUserAndTheNextFindsIt) {
    const nlohmann::json first = Login("kqvx2024351234567");
    EXPECT_EQ(first.value("isNew", ""), "true");
    EXPECT_EQ(first.value("logintype", ""), "guest");
    // The default "?" keeps a missing nickname from passing as an empty one.
    EXPECT_EQ(first.value("nickname", "?"), "");
    const std::string uuid = first.value("uuid", "");
    // A uuid in text form has 32 hex digits and 4 hyphens.
    EXPECT_EQ(uuid.size(), 36u);

    const nlohmann::json again = Login("kqvx2024351234567");
    EXPECT_EQ(again.value("isNew", ""), "false");
    EXPECT_EQ(again.value("uuid", ""), uuid);

    EXPECT_NE(Guest("kqvx2024350000000"), uuid) << "another guest id is another account";
}

TEST_F(DevServerLogin, WrongPasswordFailsAndChangesNothing) {
    const std::string uuid = Guest("tester");
    // The refusal still has status 200, as Login expects. It carries no uuid, so Login leaves the
    // token stored for this player as it was.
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

// The token check answers the platform id with a one-time ticket of it, which a platform login (empty password) or
// account link must carry. Every refusal is a reply with "fail", never an error status, and none holds the
// letters "ok" that the client takes for a done link.
struct DevServerPlatformLogin : DevServerTest {
    static constexpr const char* TicketHeader = "X-Federation-Ticket";

    void SetUp() override {
        DevServerTest::SetUp();
        // Sets a known start time, from which the expiry case below moves on by a day.
        ASSERT_TRUE(server.SetClock("01/01/2030 00:00:00"));
        // Registers which id each sign-in token stands for; the check refuses a token not
        // registered here, such as "forged-token".
        ASSERT_EQ(Call("/test/signin", {{"token", "id-token-of-g1"}, {"id", "g1"}}).value("result", ""), "ok");
        ASSERT_EQ(Call("/test/signin", {{"token", "id-token-of-g2"}, {"id", "g2"}}).value("result", ""), "ok");
    }

    // The ticket of a passed check of the sign-in token; empty when the check failed.
    std::string Ticket(const std::string& token) {
        const nlohmann::json check = Call("/api/user/gpgscheck", {{"validId", ValidId}, {"token", token}});
        return check.value("ticket", "");
    }

    // The form has no uuid to find a session by, so only the ticket is sent. Unlike Login, this
    // does not store the session token of the reply, so Call and CallAs cannot use it afterwards.
    nlohmann::json GoogleLogin(const std::string& id, const std::string& ticket, const std::string& password = "") {
        const DevServerProcess::Fields form = {
            {"validId", ValidId}, {"userId", id}, {"userPw", password}, {"userLoginType", "google"}};
        return CallWith({{TicketHeader, ticket}}, "/api/user/login", form);
    }

    // Session returns a copy of the headers, so adding the ticket here does not affect later
    // calls.
    nlohmann::json Link(const std::string& uuid, const std::string& id, const std::string& ticket) {
        DevServerProcess::Headers headers = Session(uuid);
        headers.emplace_back(TicketHeader, ticket);
        return CallWith(headers, "/api/user/changefederation",
                        {{"validId", ValidId}, {"userUUID", uuid}, {"logintype", "google"}, {"id", id}});
    }
};

TEST_F(DevServerPlatformLogin, TheCheckAnswersTheIdWithATicket) {
    const nlohmann::json check = Call("/api/user/gpgscheck", {{"validId", ValidId}, {"token", "id-token-of-g1"}});
    EXPECT_EQ(check.value("result", ""), "g1");
    EXPECT_EQ(check.value("ticket", "").size(), 64u);
    EXPECT_TRUE(Call("/api/user/gpgscheck", {{"validId", ValidId}, {"token", "forged-token"}}).contains("fail"));
    EXPECT_NE(Ticket("id-token-of-g1"), check.value("ticket", "")) << "each check its own ticket";
}

// Without a ticket, or with a spent one, one past its minutes or one of another id, neither the login nor the
// link is taken, and the link changes no account.
TEST_F(DevServerPlatformLogin, LoginsAndLinksWithoutALiveTicketOfTheirIdAreRefused) {
    const std::string owner = Guest("linker");
    const std::string spent = Ticket("id-token-of-g1");
    // Uses the ticket up in a login that succeeds, so that its refusal below can only come from
    // its being spent.
    ASSERT_TRUE(GoogleLogin("g1", spent).contains("uuid"));
    struct Case {
        const char* what;
        // A function rather than a string, because the ticket is fetched inside the loop, once for
        // the login and once for the link. Built with the table, the last case would move the
        // clock before the other cases ran.
        std::function<std::string()> ticket;
    };
    const Case cases[] = {
        {"no ticket", [] { return std::string(); }},
        {"a made-up ticket", [] { return std::string(64, 'a'); }},
        {"a spent ticket", [&] { return spent; }},
        {"another id's ticket", [&] { return Ticket("id-token-of-g2"); }},
        {"a ticket past its minutes",
         [&] {
             const std::string ticket = Ticket("id-token-of-g1");
             EXPECT_TRUE(server.SetClock("01/02/2030 00:00:00"));
             return ticket;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const nlohmann::json login = GoogleLogin("g1", c.ticket());
        EXPECT_TRUE(login.contains("fail")) << login;
        EXPECT_FALSE(login.contains("sessionToken"));
        const nlohmann::json link = Link(owner, "g1", c.ticket());
        EXPECT_TRUE(link.contains("fail")) << link;
        // The wording of a refusal matters: a message with the word "token" would fail here, since
        // it contains these letters.
        EXPECT_EQ(link.dump().find("ok"), std::string::npos) << link;
    }
    // A link that went through would have taken the account from the guest id, and this login
    // would then make a new one.
    EXPECT_EQ(Guest("linker"), owner) << "the guest account is no one else's";
}

// A ticket is spent by the one call that carries it, whatever that call's outcome.
TEST_F(DevServerPlatformLogin, ALinkTakesTheCheckedIdOnceAndTheLoginThenFindsTheAccount) {
    const std::string owner = Guest("linker");
    const std::string ticket = Ticket("id-token-of-g1");
    EXPECT_EQ(Link(owner, "g1", ticket), nlohmann::json::parse(R"({"result":"ok"})"));
    EXPECT_TRUE(Link(owner, "g1", ticket).contains("fail")) << "the ticket was spent";
    const nlohmann::json google = GoogleLogin("g1", Ticket("id-token-of-g1"));
    EXPECT_EQ(google.value("uuid", ""), owner) << "the linked account";
    EXPECT_EQ(google.value("logintype", ""), "google");
    // With a live ticket the password is not compared, so a wrong one still reaches the account.
    EXPECT_EQ(GoogleLogin("g1", Ticket("id-token-of-g1"), "any password").value("uuid", ""), owner)
        << "the ticket is the proof";
    EXPECT_NE(Guest("linker"), owner) << "the guest login no longer reaches the linked account";

    // This login creates the account of g2, so the link below is refused even with a fresh ticket:
    // an id belongs to one account.
    EXPECT_EQ(GoogleLogin("g2", Ticket("id-token-of-g2")).value("isNew", ""), "true");
    const nlohmann::json taken = Link(Guest("second"), "g2", Ticket("id-token-of-g2"));
    EXPECT_EQ(taken.dump().find("ok"), std::string::npos) << "g2 already has its account: " << taken;
}

TEST_F(DevServerLogin, PasswordsAndSessionTokensAreStoredOnlyAsHashes) {
    const std::string alice = Guest("alice");
    Login("bob", "570381942");
    // Without this check, tokens[alice] below would insert an empty token and the search would no
    // longer be about a real one.
    ASSERT_EQ(tokens.count(alice), 1u);
    FILE* file = std::fopen(server.DbPath().c_str(), "rb");
    ASSERT_NE(file, nullptr);
    std::string bytes;
    char buffer[4096];
    // The length is passed on to append because a database file holds zero bytes, at which a plain
    // C string would end.
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, n);
    std::fclose(file);
    // Finding the name shows that the accounts have reached this file; without it the two failed
    // searches below would prove little.
    EXPECT_NE(bytes.find("alice"), std::string::npos) << "the database file holds the accounts";
    EXPECT_EQ(bytes.find(GuestPassword), std::string::npos);
    EXPECT_EQ(bytes.find(tokens[alice]), std::string::npos);
}
