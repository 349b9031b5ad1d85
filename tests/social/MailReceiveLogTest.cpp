/*
 * Runs the mailbox against the local backend and checks that a mail is paid, logged and saved
 * exactly once. Each test signs in, sets the reply of the mail request, creates the popup and
 * waits for its rows before calling the receive handlers. The results are read in three places:
 * the live user data, the local save loaded back, and the item log forms the backend got.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backend/QuorServer.h"
#include "data/Data.h"
#include "engine/core/GameObject.h"
#include "social/MailList.h"
#include "social/MailPop.h"
#include "tests/backend/DevServerFixture.h"

namespace {
using nlohmann::json;

// The mailbox against the local backend: what a receive writes to the save and to the item logs.
class MailReceiveLogTest : public DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        // The tests load the local save back, so saving has to be allowed before a mail is
        // received.
        Data::allowSave = true;
        MailPop::ResetForTests();
    }
    void TearDown() override {
        MailPop::ResetForTests();
        DevServerFixture::TearDown();
    }
    // Every gain record the backend received, as (item kind, count).
    std::vector<std::pair<std::string, int>> Gains() const {
        // A form is a list of name and value pairs, and its data value is a JSON array of records.
        // A record with itemtype Meat and count 50 becomes (Meat, 50); a missing field gives an
        // empty kind or a 0 and so fails the comparison. The order is the order of sending.
        std::vector<std::pair<std::string, int>> gains;
        for (const QuorServer::Form& form : Sent(QuorServer::getItemLog))
            for (const auto& [name, value] : form)
                if (name == "data")
                    for (const json& record : json::parse(value))
                        gains.emplace_back(record.value("itemtype", ""), record.value("count", 0));
        return gains;
    }
    static bool SavedReceived() {
        // Loads the save anew and looks at pbDataLocal, because the flag in pbData is set by the
        // receive itself and would prove nothing about the save. No save or an empty mail list
        // counts as not received.
        Data::LoadLocal();
        return Data::pbDataLocal && !Data::pbDataLocal->newUserInfo.mailDataList.empty() &&
               Data::pbDataLocal->newUserInfo.mailDataList[0].isRecieved;
    }
};

TEST_F(MailReceiveLogTest, AMailPaysAndLogsOnceAndIsSavedReceivedAtOnce) {
    SignIn("mailbox-receiver");
    const json reply = json::array({{{"title", "Welcome"},
                                     {"contents", "A gift"},
                                     {"nickname", "Pup Team"},
                                     {"expirationDate", ""},
                                     {"receivableDate", ""},
                                     {"items", json::array({{{"itemType", 1}, {"itemCount", 50}, {"itemIndex", 0}},
                                                            {{"itemType", 9}, {"itemCount", 2}, {"itemIndex", 0}}})}}});
    // The reply has to be in place before ShowMailList sends the request.
    ASSERT_TRUE(devserver.SetReply(QuorServer::getMail, reply.dump()));
    MailPop& pop = *GameObject::Instantiate(MailPop::Template).GetComponent<MailPop>();
    pop.ShowMailList();
    // The rows exist only once the reply has arrived, so indexing mailLists earlier would read
    // past its end.
    ASSERT_TRUE(StepUntil([&] { return !pop.mailLists.empty(); }));
    // From here on the server has no mail to give, so the second opening can list this one only
    // from the user's own data.
    ASSERT_TRUE(devserver.SetReply(QuorServer::getMail, "[]"));

    // Three tries at the same mail: two taps on its row and a receive all. Only the first may pay,
    // so the diamonds stop at 50.
    pop.mailLists[0]->_OnClickGet();
    pop.mailLists[0]->_OnClickGet();
    pop._OnClickGetAll();
    EXPECT_EQ(Data::pbData.newUserInfo.diamond, 50);
    EXPECT_TRUE(SavedReceived()) << "written without waiting for the next save";

    // Opened again: the same mail is listed, received.
    pop.ShowMailList();
    // Waits for the request to finish as well as for the row, so that the empty reply has been
    // handled before receive all runs again.
    ASSERT_TRUE(
        StepUntil([&] { return QuorServer::processingList.empty() && pop.mailLists[0]->gameObject().activeSelf(); }));
    pop._OnClickGetAll();
    EXPECT_EQ(Data::pbData.newUserInfo.diamond, 50);
    ASSERT_TRUE(StepUntil([&] { return QuorServer::processingList.empty() && Gains().size() >= 2; }));
    // Item kind 1 pays diamonds but is logged as Meat. The wait ends at two records or more, and
    // comparing the whole list makes a repeated record fail.
    EXPECT_EQ(Gains(), (std::vector<std::pair<std::string, int>>{{"Meat", 50}, {"DigCount", 2}}));
}

TEST_F(MailReceiveLogTest, AnAttachmentWithABadCountOrKindIsLeftOutAndTheMailIsStillSavedReceived) {
    SignIn("mailbox-bad-rows");
    const auto item = [](int type, int count) {
        return json{{"itemType", type}, {"itemCount", count}, {"itemIndex", 0}};
    };
    const auto mail = [](const char* title, json items) {
        return json{{"title", title},       {"contents", ""},       {"nickname", "Pup Team"},
                    {"expirationDate", ""}, {"receivableDate", ""}, {"items", std::move(items)}};
    };
    // The first mail mixes two good attachments, 50 of kind 1 and 2 of kind 9, with a negative
    // count and an unknown kind. The second holds nothing but a zero count, so it can be received
    // without paying anything.
    const json reply = json::array({mail("Mixed", json::array({item(0, -500), item(1, 50), item(15, 3), item(9, 2)})),
                                    mail("All bad", json::array({item(1, 0)}))});
    ASSERT_TRUE(devserver.SetReply(QuorServer::getMail, reply.dump()));
    NewUserInfo& user = Data::pbData.newUserInfo;
    // Starting from 1000 makes a granted count of -500 visible as 500.
    user.gold = 1000;
    const int32_t digs = user.digCount;
    MailPop& pop = *GameObject::Instantiate(MailPop::Template).GetComponent<MailPop>();
    pop.ShowMailList();
    ASSERT_TRUE(StepUntil([&] { return pop.mailLists.size() == 2; }));
    ASSERT_TRUE(devserver.SetReply(QuorServer::getMail, "[]"));

    pop.mailLists[0]->_OnClickGet();
    EXPECT_EQ(user.gold, 1000);
    EXPECT_EQ(user.diamond, 50);
    EXPECT_EQ(user.digCount, digs + 2);
    Data::LoadLocal();
    // Left alone, the mail that pays nothing is received all the same.
    pop._OnClickGetAll();
    EXPECT_TRUE(MailPop::getAllList.empty());
    EXPECT_EQ(user.diamond, 50);
    // One warning is expected for each attachment left out, naming its kind and count, so a
    // refused reward can be traced in the log.
    for (const char* refused : {"kind 0 and count -500", "kind 15 and count 3", "kind 1 and count 0"})
        EXPECT_TRUE(Logged(LogType::Warning, std::string("mail: a reward of ") + refused + " is not granted"))
            << refused;
    Data::LoadLocal();
    ASSERT_TRUE(Data::pbDataLocal);
    const auto& saved = Data::pbDataLocal->newUserInfo.mailDataList;
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_TRUE(saved[0].isRecieved && saved[1].isRecieved) << "each written at once, the one that paid nothing too";
    ASSERT_TRUE(StepUntil([&] { return QuorServer::processingList.empty() && Gains().size() >= 2; }));
    // Refused attachments must not reach the item log either: just the two that paid are there.
    EXPECT_EQ(Gains(), (std::vector<std::pair<std::string, int>>{{"Meat", 50}, {"DigCount", 2}}));
}
}  // namespace
