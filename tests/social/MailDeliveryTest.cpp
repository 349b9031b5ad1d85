/*
 * Sends a mail through the local backend and checks that its items are paid once, however often
 * the mailbox is opened or emptied. Set-up signs in the receiving player through the game and a
 * second account through a plain post, then enters that account in the whitelist so it may send.
 * The test opens three mailboxes in turn: after sending, again in the same session, and after
 * loading the save from disk. At the end it compares the player's data and the gain records sent
 * to the backend.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "backend/QuorServer.h"
#include "data/Data.h"
#include "devserver/Database.h"
#include "engine/core/GameObject.h"
#include "social/MailList.h"
#include "social/MailPop.h"
#include "tests/backend/DevServerFixture.h"

namespace {
using nlohmann::json;

// A mail from a white-listed sender to the signed-in player, through the local backend into the mailbox.
class MailDeliveryTest : public DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        // Saving has to be on, since the restart step reads the player's data back from disk.
        Data::allowSave = true;
        MailPop::ResetForTests();
        SignIn("mail-delivery");
        player = QuorServer::userUUID;
        const auto login = devserver.Post(QuorServer::login, {{"validId", QuorServer::ValidId()},
                                                              {"userId", "mail-operator"},
                                                              {"userPw", GuestPassword},
                                                              {"userLoginType", "guest"}});
        ASSERT_TRUE(login && login->status == 200);
        const json reply = json::parse(login->body);
        sender = reply.value("uuid", "");
        // The sender's session is kept in its own headers, so mails can be posted for that account
        // while the game stays signed in as the player.
        senderSession = {{QuorServer::SessionHeader, reply.value("sessionToken", "")}};
        std::string error;
        auto db = Database::Open(devserver.DbPath(), error);
        // Written straight into the backend's database; an empty result or a failed insert ends
        // the set-up with the database's error text.
        ASSERT_TRUE(db && db->Exec("INSERT INTO whitelist (uuid) VALUES (?)", {sender})) << error;
    }
    void TearDown() override {
        MailPop::ResetForTests();
        DevServerFixture::TearDown();
    }
    void Send() const {
        // The two items are paid as 50 diamonds, logged as Meat, and 2 digs. The mail travels as
        // JSON text inside one form field, hence the dump below.
        const json mail = {{"title", "Welcome"},
                           {"content", "A gift"},
                           {"nickname", "Pup Team"},
                           {"uuid", sender},
                           {"items", json::array({{{"itemType", 1}, {"itemCount", 50}, {"itemIndex", 0}},
                                                  {{"itemType", 9}, {"itemCount", 2}, {"itemIndex", 0}}})},
                           {"r_list", json::array({player})},
                           {"receivableDate", nullptr},
                           {"expirationDate", "2099-01-01T00:00:00.000Z"},
                           {"sentDate", "2026-01-01T09:30:00.000Z"}};
        const auto sent = devserver.Post("/api/mail/sendMail",
                                         {{"validId", QuorServer::ValidId()}, {"data", mail.dump()}}, senderSession);
        ASSERT_TRUE(sent && sent->status == 200);
        // The status alone is not enough: the reply's body also has to report success.
        EXPECT_EQ(json::parse(sent->body).value("result", ""), "success");
    }
    // Opens a mailbox and waits for its download.
    static MailPop& Open() {
        // Makes a new mailbox on each call. The wait ends once no request is running and at least
        // one mail is listed, so use it just when a mail is expected.
        MailPop& pop = *GameObject::Instantiate(MailPop::Template).GetComponent<MailPop>();
        pop.ShowMailList();
        EXPECT_TRUE(StepUntil([&] { return QuorServer::processingList.empty() && !pop.mailLists.empty(); }));
        return pop;
    }
    // Every gain record the backend received, as (item kind, count).
    std::vector<std::pair<std::string, int>> Gains() const {
        // One form can carry several records in its data field, so they are flattened into one
        // list in the order sent.
        std::vector<std::pair<std::string, int>> gains;
        for (const QuorServer::Form& form : Sent(QuorServer::getItemLog))
            for (const auto& [name, value] : form)
                if (name == "data")
                    for (const json& record : json::parse(value))
                        gains.emplace_back(record.value("itemtype", ""), record.value("count", 0));
        return gains;
    }

    std::string player, sender;
    DevServerProcess::Headers senderSession;
};

TEST_F(MailDeliveryTest, AMailArrivesOnceAndPaysOnceThroughReceiveReopenAndRestart) {
    // Noted before the mail is sent, because the digs are compared as a gain of 2 over the
    // starting count.
    const int32_t digs = Data::pbData.newUserInfo.digCount;
    Send();
    MailPop& pop = Open();
    ASSERT_EQ(Data::pbData.newUserInfo.mailDataList.size(), 1u);
    pop.mailLists[0]->_OnClickGet();
    // The mail was collected singly just before, so collecting all must not pay it again.
    pop._OnClickGetAll();

    MailPop& reopened = Open();
    reopened._OnClickGetAll();
    EXPECT_EQ(Data::pbData.newUserInfo.mailDataList.size(), 1u) << "the backend hands a mail over once";

    // A restart: the save on disk, a new mailbox.
    ASSERT_TRUE(StepUntil([] { return QuorServer::processingList.empty(); }));
    Data::LoadLocal();
    ASSERT_TRUE(Data::pbDataLocal);
    // Replaces the data in memory with what was loaded, so the checks below hold just if the
    // collected mail and its items were saved.
    Data::pbData = *Data::pbDataLocal;
    MailPop& restarted = Open();
    restarted._OnClickGetAll();
    ASSERT_EQ(Data::pbData.newUserInfo.mailDataList.size(), 1u);
    EXPECT_TRUE(Data::pbData.newUserInfo.mailDataList[0].isRecieved);
    EXPECT_EQ(Data::pbData.newUserInfo.diamond, 50);
    EXPECT_EQ(Data::pbData.newUserInfo.digCount, digs + 2);
    ASSERT_TRUE(StepUntil([&] { return QuorServer::processingList.empty() && !Gains().empty(); }));
    // Runs on after the first record is in, giving a late duplicate time to arrive. Paying twice
    // would then leave extra entries in the list compared below.
    StepAWhile();
    EXPECT_EQ(Gains(), (std::vector<std::pair<std::string, int>>{{"Meat", 50}, {"DigCount", 2}}));
}
}  // namespace
