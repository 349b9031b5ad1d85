/*
 * Claims one bone and one diamond reward and reads what the local backend received in its item
 * log. The claims go through the panel's click handler, and the log forms are sent while the test
 * steps frames, so the records are waited for and not read at once.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/backend/DevServerFixture.h"
#include "tests/guide/TutorialQuestFixture.h"

namespace {
using Q = TutorialQuestManager;

// The chain's claims as the local backend's item log receives them.
class TutorialQuestLogTest : public DevServerFixture {
protected:
    std::vector<nlohmann::json> Gains() const {
        std::vector<nlohmann::json> records;
        // A form's "data" field holds a JSON array, so one form can carry several records; they
        // are flattened into one list.
        for (const QuorServer::Form& form : Sent(QuorServer::getItemLog))
            for (const auto& [name, value] : form)
                if (name == "data")
                    for (const nlohmann::json& record : nlohmann::json::parse(value)) records.push_back(record);
        return records;
    }
};

TEST_F(TutorialQuestLogTest, DiamondsAreLoggedAsMeatOfTheQuestRouteAndBonesAreNot) {
    SignIn("kqvx20261231");
    TutorialQuestChain quests;
    quests.Set({{&Q::monsterHuntList, 1, Q::RewardGold, 1000}, {&Q::stageList, 1, Q::RewardDiamond, 20}});
    TutorialQuestManager& panel =
        *GameObject::Instantiate(TutorialQuestManager::Template).GetComponent<TutorialQuestManager>();
    // The first claim moves the chain on, so the second report of 1 counts for the stage goal.
    for (int goal = 0; goal < 2; ++goal) {
        Q::TutorialUpdate(1);
        panel.OnClickRewardButton();
    }
    EXPECT_EQ(Data::pbData.newUserInfo.gold, 1000);
    EXPECT_EQ(Data::pbData.newUserInfo.diamond, 20);
    // The list holds the last claim only: the 1000 gold of the first is no longer in it.
    ASSERT_EQ(panel.itemObjectInfoList.size(), 1u);
    EXPECT_EQ(panel.itemObjectInfoList[0].itemType, 1) << "diamonds";
    EXPECT_EQ(panel.itemObjectInfoList[0].value, 20);

    ASSERT_TRUE(StepUntil([&] { return QuorServer::processingList.empty() && !Gains().empty(); }));
    // Gives a record for the bones, if one were sent, time to arrive before the count is checked.
    StepAWhile();
    const std::vector<nlohmann::json> gains = Gains();
    ASSERT_EQ(gains.size(), 1u) << "the bones go unlogged";
    EXPECT_EQ(gains[0]["itemtype"], "Meat");
    EXPECT_EQ(gains[0]["count"], 20);
    EXPECT_EQ(gains[0]["route"], "TutorialQuest");
}
}  // namespace
