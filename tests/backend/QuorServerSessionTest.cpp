#include <nlohmann/json.hpp>

#include "engine/crypto/Crypt.h"
#include "engine/io/AtomicFile.h"
#include "tests/backend/DevServerFixture.h"

namespace {
// The session token of the login reply, carried by every later call in a header of its own.
class QuorServerSession : public DevServerFixture {
protected:
    Outcome SaveRecord() {
        return Run([](Outcome& o) {
            QuorServer::SaveUserData("data_user_public", R"({"version":2})", o.Success(), o.Fail());
        });
    }

    // Whether each request on path came with the session header, oldest first.
    std::vector<bool> SessionsSent(const std::string& path) const {
        std::vector<bool> sent;
        if (const auto requests = devserver.Requests())
            for (const auto& request : *requests)
                if (request.value("path", "") == path) sent.push_back(request.value("session", false));
        return sent;
    }
};

TEST_F(QuorServerSession, CallsAfterTheLoginCarryItsSessionAndTheFormsStayAsTheyWere) {
    SignIn("kqvx-session");
    const Outcome save = SaveRecord();
    EXPECT_EQ(save.successes.size(), 1u) << (save.failures.empty() ? "" : save.failures[0]);
    EXPECT_EQ(SessionsSent(QuorServer::login), std::vector<bool>{false});
    EXPECT_EQ(SessionsSent(QuorServer::saveuserdata), std::vector<bool>{true});
    const auto forms = Sent(QuorServer::saveuserdata);
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(forms[0], (QuorServer::Form{{"validId", QuorServer::ValidId()},
                                          {"collectName", "data_user_public"},
                                          {"userUUID", QuorServer::userUUID},
                                          {"data", R"({"version":2})"}}));
}

// The server keeps its sessions in its database: a game that goes on across the server's restart keeps working.
TEST_F(QuorServerSession, ARestartedServerStillTakesTheRunningGamesSession) {
    SignIn("kqvx-restart");
    ASSERT_TRUE(devserver.Restart()) << devserver.StartError();
    const Outcome save = SaveRecord();
    EXPECT_EQ(save.successes.size(), 1u) << (save.failures.empty() ? "" : save.failures[0]);
}

// A backend that knows nothing of sessions: its login reply has no token, and the client sends no header, not
// even the one of an earlier login.
TEST_F(QuorServerSession, ALoginReplyWithoutATokenLeavesTheClientSendingNone) {
    SignIn("kqvx-plain");
    const std::string uuid = QuorServer::userUUID;
    ASSERT_TRUE(devserver.SetReply(QuorServer::login,
                                   R"({"uuid":")" + uuid + R"(","nickname":"","logintype":"guest","isNew":"false"})"));
    const Outcome login = Run([](Outcome& o) {
        QuorServer::LoginToServer("kqvx-plain", GuestPassword, FederationType::Guest, o.Success(), o.Fail());
    });
    ASSERT_EQ(login.successes.size(), 1u);
    ASSERT_TRUE(devserver.Reset());

    const Outcome save = SaveRecord();
    EXPECT_EQ(SessionsSent(QuorServer::saveuserdata), std::vector<bool>{false});
    EXPECT_EQ(save.failures.size(), 1u) << "this server wants a session";
    Run([](Outcome& o) { QuorServer::GetServerTime(o.Success(), o.Fail()); });
    EXPECT_EQ(SessionsSent(QuorServer::servertime), std::vector<bool>{false});
}

// The token is a secret of the run: no log line shows the login reply, and the token file keeps its fields.
TEST_F(QuorServerSession, TheTokenStaysOutOfTheLogAndTheTokenFile) {
    SignIn("kqvx-secret");
    SaveRecord();
    for (const auto& [type, text] : logs) EXPECT_EQ(text.find("sessionToken"), std::string::npos) << text;
    const auto cipher = AtomicFile::ReadAll(TokenPath());
    ASSERT_TRUE(cipher);
    const auto text = Crypt::Decrypt(*cipher, QuorServer::cryptKey);
    ASSERT_TRUE(text);
    const nlohmann::ordered_json token = nlohmann::ordered_json::parse(*text, nullptr, false);
    std::vector<std::string> names;
    for (auto member = token.begin(); token.is_object() && member != token.end(); ++member)
        names.push_back(member.key());
    EXPECT_EQ(names, (std::vector<std::string>{"id", "pw", "logintype", "expriedTime"}));
}
}  // namespace
