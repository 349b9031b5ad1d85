/*
 * Checks guest login and the stored token that allows an automatic login later. The token file is
 * encrypted with the key the backend hands out, so a key has to be there before a token can be
 * written or read. A good login sets the identity and writes a token for seven days, and an
 * automatic login sends the token's data again and renews it. The tests read the file itself and
 * move the manager's server time to reach the expiry.
 */
#include "backend/QuorLoginToken.h"
#include "engine/crypto/Crypt.h"
#include "engine/io/AtomicFile.h"
#include "engine/json/Json.h"
#include "tests/backend/DevServerFixture.h"

namespace {
const char* const GuestId = "kqvx20240501";

class QuorServerLogin : public DevServerFixture {
protected:
    // Gives nothing when the file is missing, when it does not decrypt under the current key and
    // when the text is not a token. A result therefore also proves which key the file was written
    // with.
    std::optional<QuorLoginToken> ReadToken() const {
        const auto cipher = AtomicFile::ReadAll(TokenPath());
        if (!cipher) return std::nullopt;
        const auto text = Crypt::Decrypt(*cipher, QuorServer::cryptKey);
        QuorLoginToken token;
        if (!text || !FromJson(*text, token)) return std::nullopt;
        return token;
    }

    // The account is the same each time, so a test can vary the password alone.
    Outcome Login(const std::string& password) {
        return Run([&](Outcome& o) {
            QuorServer::LoginToServer(GuestId, password, FederationType::Guest, o.Success(), o.Fail());
        });
    }

    Outcome AutoLogin() {
        return Run([](Outcome& o) { QuorServer::LoginToken(o.Success(), o.Fail()); });
    }
};

TEST_F(QuorServerLogin, FirstLoginMakesTheAccountAndSetsIdentityNewFlagAndToken) {
    SignIn(GuestId);
    EXPECT_EQ(QuorServer::userLoginType, "guest");
    EXPECT_EQ(QuorServer::userNickname, "");
    EXPECT_TRUE(manager->user_new);
    EXPECT_EQ(Data::pbData.newUserInfo.id, GuestId);
    const auto token = ReadToken();
    ASSERT_TRUE(token) << "written under the server's key";
    EXPECT_EQ(token->id, GuestId);
    EXPECT_EQ(token->pw, GuestPassword);
    EXPECT_EQ(token->logintype, "guest");
    // The clock runs on while the reply is awaited: the token ends seven days after the login, give or take frames.
    EXPECT_NEAR((token->expriedTime - manager->servertime.AddDays(7)).TotalSeconds(), 0.0, 5.0);

    // The same login again: the first one created the account, so now the flag must turn false and
    // not keep its old value.
    Login(GuestPassword);
    EXPECT_FALSE(manager->user_new) << "the account exists now";
}

TEST_F(QuorServerLogin, ReplyWithFailChangesNothing) {
    SignIn(GuestId);
    const std::string uuid = QuorServer::userUUID;
    // The good login left a token and an id behind. Both are removed so that a refused login which
    // wrote either of them would be noticed.
    std::filesystem::remove(TokenPath());
    Data::pbData.newUserInfo.id.reset();

    const Outcome outcome = Login("not the password");
    EXPECT_EQ(outcome.failures, std::vector<std::string>{"wrong password"});
    EXPECT_TRUE(outcome.successes.empty());
    EXPECT_EQ(QuorServer::userUUID, uuid);
    EXPECT_FALSE(Data::pbData.newUserInfo.id.has_value());
    EXPECT_FALSE(std::filesystem::exists(TokenPath()));
}

TEST_F(QuorServerLogin, NicknameWithFailInItIsNoRefusal) {
    SignIn(GuestId);
    // The nickname comes back in the login reply, so a search for "fail" in the whole reply would
    // take this good login for a refusal.
    Run([](Outcome& o) { QuorServer::ChangeNick("failsafe pup", o.Success(), o.Fail()); });
    const Outcome outcome = Login(GuestPassword);
    ASSERT_EQ(outcome.successes.size(), 1u);
    EXPECT_EQ(QuorServer::userNickname, "failsafe pup");
}

TEST_F(QuorServerLogin, TokenLastsSevenDaysAndEachAutomaticLoginRenewsIt) {
    SignIn(GuestId);
    // Taken right after the sign-in, so it stands within a few frames of the moment the token's
    // seven days began.
    const DateTime T = manager->servertime;

    // The clock runs on during the call, so the checks stand a minute off the edges.
    manager->servertime = T.AddDays(7).AddSeconds(-60);
    const Outcome renewed = AutoLogin();
    EXPECT_EQ(renewed.successes.size(), 1u) << "still valid just before T + 7 days";
    const auto logins = Sent(QuorServer::login);
    ASSERT_EQ(logins.size(), 2u);
    EXPECT_EQ(logins[1], logins[0]) << "the token's id, password and type";
    ASSERT_TRUE(ReadToken());
    // Renewal counts from the automatic login and not from the old expiry: T + 7 days - 60 s plus
    // seven days gives T + 14 days - 60 s.
    EXPECT_NEAR((ReadToken()->expriedTime - T.AddDays(14).AddSeconds(-60)).TotalSeconds(), 0.0, 5.0);

    // This is 120 seconds past the renewed expiry of T + 14 days - 60 s. The token must then be
    // deleted and no login sent, so the count stays at 2.
    manager->servertime = T.AddDays(14).AddSeconds(60);
    const Outcome expired = AutoLogin();
    EXPECT_EQ(expired.failures, std::vector<std::string>{"token expired"});
    EXPECT_FALSE(std::filesystem::exists(TokenPath()));
    EXPECT_EQ(Sent(QuorServer::login).size(), 2u);
}

// A token that cannot be read is treated as missing: the player signs in again.
TEST_F(QuorServerLogin, MissingOrUnreadableTokenFailsAsNotExisting) {
    // Fetches the key without signing in, so that no token is written. The last case needs this
    // key to produce a file that decrypts but holds no token.
    Run([](Outcome& o) { QuorServer::GetServerState(o.SuccessAction()); });
    ASSERT_FALSE(QuorServer::cryptKey.empty());
    struct Case {
        const char* what;
        std::optional<std::string> file;
    };
    // The cases stop at different steps of reading: no file, text that is no cipher, a cipher
    // under another key, and valid JSON that is an array and not an object.
    const Case cases[] = {
        {"missing", std::nullopt},
        {"not a cipher", "plain text"},
        {"a key of an earlier run", Crypt::Encrypt(R"({"id":"a","pw":"b","logintype":"guest"})", "old key")},
        {"not a token", Crypt::Encrypt(R"([1,2,3])", QuorServer::cryptKey)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case relies on there being no file yet. Each later one writes its own, and the
        // failed login must remove it again.
        if (c.file) {
            ASSERT_TRUE(AtomicFile::Write(TokenPath(), *c.file));
        }
        const Outcome outcome = AutoLogin();
        EXPECT_EQ(outcome.failures, std::vector<std::string>{"token not exist"});
        EXPECT_FALSE(std::filesystem::exists(TokenPath()));
    }
    EXPECT_TRUE(Sent(QuorServer::login).empty());
}

TEST_F(QuorServerLogin, DeleteTokenRemovesTheFile) {
    SignIn(GuestId);
    ASSERT_TRUE(std::filesystem::exists(TokenPath()));
    QuorServer::DeleteToken();
    EXPECT_FALSE(std::filesystem::exists(TokenPath()));
}
}  // namespace
