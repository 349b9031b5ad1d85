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
        Data::allowSave = true;
        MailPop::ResetForTests();
    }
    void TearDown() override {
        MailPop::ResetForTests();
        DevServerFixture::TearDown();
    }
    // Every gain record the backend received, as (item kind, count).
    std::vector<std::pair<std::string, int>> Gains() const {
        std::vector<std::pair<std::string, int>> gains;
        for (const QuorServer::Form& form : Sent(QuorServer::getItemLog))
            for (const auto& [name, value] : form)
                if (name == "data")
                    for (const json& record : json::parse(value))
                        gains.emplace_back(record.value("itemtype", ""), record.value("count", 0));
        return gains;
    }
    static bool SavedReceived() {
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
    ASSERT_TRUE(devserver.SetReply(QuorServer::getMail, reply.dump()));
    MailPop& pop = *GameObject::Instantiate(MailPop::Template).GetComponent<MailPop>();
    pop.ShowMailList();
    ASSERT_TRUE(StepUntil([&] { return !pop.mailLists.empty(); }));
    ASSERT_TRUE(devserver.SetReply(QuorServer::getMail, "[]"));

    pop.mailLists[0]->_OnClickGet();
    pop.mailLists[0]->_OnClickGet();
    pop._OnClickGetAll();
    EXPECT_EQ(Data::pbData.newUserInfo.diamond, 50);
    EXPECT_TRUE(SavedReceived()) << "written without waiting for the next save";

    // Opened again: the same mail is listed, received.
    pop.ShowMailList();
    ASSERT_TRUE(
        StepUntil([&] { return QuorServer::processingList.empty() && pop.mailLists[0]->gameObject().activeSelf(); }));
    pop._OnClickGetAll();
    EXPECT_EQ(Data::pbData.newUserInfo.diamond, 50);
    ASSERT_TRUE(StepUntil([&] { return QuorServer::processingList.empty() && Gains().size() >= 2; }));
    EXPECT_EQ(Gains(), (std::vector<std::pair<std::string, int>>{{"Meat", 50}, {"DigCount", 2}}));
}
}  // namespace
