#include <gtest/gtest.h>

#include <vector>

#include "app/ScriptedPlayer.h"
#include "guide/TutorialQuestManager.h"
#include "tests/support/GameSceneFixture.h"

namespace {
using Q = TutorialQuestManager;

// The game's own quest chain at its start, the opening segments behind the player.
class ScriptedTutorialQuestTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Build(5, 1);
        const std::size_t quests = store->tutorialDataList.size();
        ASSERT_GE(quests, 3u);
        ASSERT_EQ(store->tutorialDataList[0].tutorialInfo, "Defeat 10 monsters");
        ASSERT_EQ(store->tutorialDataList[1].tutorialInfo, "Raise Attack Damage to Lv.5");
        Data::pbData.userTutorialData =
            UserTutorialData(0, std::vector<int32_t>(quests, 0), std::vector<int32_t>(quests, 0));
        Data::pbData.userTutorialData.valueList[0] = 10;
        NewUserInfo& user = Data::pbData.newUserInfo;
        user.tutorialClearList = {63, 0, 12};
        user.upgradeAttackDamage = 0;
        user.gold = 0;
        panel = Q::Instance();
        ASSERT_NE(panel, nullptr);
        panel->ActiveCheck();
        panel->InitializeTutorialPanel();
        ASSERT_TRUE(panel->gameObject().activeInHierarchy());
    }

    TutorialQuestManager* panel = nullptr;
};
}  // namespace

// The lit monster goal is claimed; its bones buy the attack upgrade of the next goal up to its level, which is
// claimed in turn.
TEST_F(ScriptedTutorialQuestTest, ThePlayerClaimsALitGoalAndWorksTheNextOnesUpgrade) {
    GameObject::Create("ScriptedPlayer").AddComponent<ScriptedPlayer>();
    StepSeconds(1.0);
    const UserTutorialData& chain = Data::pbData.userTutorialData;
    EXPECT_EQ(chain.isRewardedList[0], 1);
    ASSERT_GE(chain.Index, 1);

    // The social rounds the unlocked stage opens take their turns first.
    StepSeconds(30.0);
    EXPECT_GE(Data::pbData.newUserInfo.upgradeAttackDamage, 5);
    EXPECT_EQ(chain.isRewardedList[1], 1) << "the upgrade goal was reached and claimed";
    EXPECT_GE(chain.Index, 2);
}
