/*
 * Drives the quest panel as a player would, through the HUD button, the tabs and the claim
 * buttons, and checks both the rows drawn and the save values behind them. Progress reports go
 * into the save even while the panel is closed, and opening it draws what has gathered. A row's
 * place in the object list is its quest's index, while its sibling index is its place on screen,
 * which changes as rows are sorted.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/events/QuestFixture.h"
#include "ui/Reward_instance_panel.h"

namespace {
class DailyQuestPanelTest : public QuestFixture {
protected:
    // The state must already be Show when the click handler returns, as no frame is stepped in
    // between.
    DailyQuestPanel& Open() {
        Hud().dailyQuestButton->onClick.Invoke();
        DailyQuestPanel* pop = DailyQuestPanel::inst();
        EXPECT_NE(pop, nullptr);
        EXPECT_EQ(pop->state, PopupState::Show);
        return *pop;
    }
    static std::string Text(const ObjectRef<TextMeshPro_OutlineObject>& widget) { return widget->text->text; }
    // A missing text widget reads as an empty string, so a comparison fails plainly instead of
    // dereferencing null.
    std::string Notice() const { return root->simpleNoticeText ? root->simpleNoticeText->text : std::string(); }
};
}  // namespace

TEST_F(DailyQuestPanelTest, ProgressReportedWhileClosedShowsWhenTheHudButtonOpensIt) {
    DailyQuestPanel* unopened = DailyQuestPanel::inst();
    ASSERT_NE(unopened, nullptr) << "the registry makes the panel for the reports";
    EXPECT_NE(unopened->state, PopupState::Show);
    unopened->DailyQuestUpdate(0, 4);
    unopened->DailyQuestUpdate(0, 10);
    unopened->DailyQuestUpdate(0, 1);
    unopened->WeeklyQuestUpdate(1, 3);
    daily().dailyIsRewarded[2] = 1;
    // The 14 is 4 + 10: the total may pass the goal of 5, and the report of 1 that follows adds
    // nothing.
    EXPECT_EQ(daily().dailyValueList[0], 14);

    DailyQuestPanel& pop = Open();
    EXPECT_EQ(&pop, unopened);
    ASSERT_EQ(pop.dailyObjectList.size(), 4u);
    DailyQuestObject& first = *pop.dailyObjectList[0];
    EXPECT_EQ(Text(first.progressText), "14/5");
    // The gauge stops at full although 14/5 would be 2.8.
    EXPECT_FLOAT_EQ(first.gauge->fillAmount(), 1.0f);
    EXPECT_EQ(first.look, QuestObject::Look::Claimable);
    EXPECT_TRUE(first.redDot->activeSelf());
    EXPECT_EQ(first.gameObject().GetSiblingIndex(), 0) << "claimable rows lead";
    DailyQuestObject& claimed = *pop.dailyObjectList[2];
    EXPECT_EQ(claimed.look, QuestObject::Look::Claimed);
    EXPECT_EQ(Text(claimed.buttonText), "Completed");
    EXPECT_TRUE(claimed.cover->activeSelf());
    EXPECT_EQ(claimed.gameObject().GetSiblingIndex(), 3) << "claimed rows go last";
    EXPECT_EQ(Text(pop.dailyObjectList[3]->rewardText), "99");
    EXPECT_EQ(Text(pop.dailyObjectList[0]->rewardText), "1,000");

    // A report while open redraws its row.
    pop.DailyQuestUpdate(1, 2);
    EXPECT_EQ(Text(pop.dailyObjectList[1]->progressText), "2/3");

    // Tabs count from 0 here, so 1 is the weekly list.
    pop.OnClickTab(1);
    ASSERT_EQ(pop.weeklyObjectList.size(), 4u);
    EXPECT_FALSE(pop.dailyList->gameObject().activeSelf());
    EXPECT_TRUE(pop.weeklyObjectList[1]->gameObject().activeSelf());
    EXPECT_EQ(Text(pop.weeklyObjectList[1]->progressText), "3/3");
    EXPECT_FALSE(pop.weeklyObjectList[2]->gameObject().activeSelf()) << "an inactive weekly quest has no row";
    // Sprite 0 marks the selected tab and sprite 1 the other one.
    EXPECT_EQ(pop.tabImageList[1]->sprite, pop.tabSpriteList[0]);
    EXPECT_EQ(pop.tabImageList[0]->sprite, pop.tabSpriteList[1]);
}

TEST_F(DailyQuestPanelTest, TheRowButtonAndClaimAllPayAndShowTheRewards) {
    // Three quests stand at their goals and the fourth has no progress.
    daily().dailyValueList = {5, 3, 2, 0};
    user().gold = 0;
    user().diamond = 0;
    DailyQuestPanel& pop = Open();
    DailyQuestObject& bones = *pop.dailyObjectList[0];
    bones.rewardButton->onClick.Invoke();
    EXPECT_EQ(user().gold, 1000);
    EXPECT_EQ(bones.look, QuestObject::Look::Claimed);
    // Anchored y grows upward, so the lower row has the smaller value.
    EXPECT_LT(bones.rectTransform().anchoredPosition.y, pop.dailyObjectList[3]->rectTransform().anchoredPosition.y)
        << "the claimed row moves below the running ones";
    ASSERT_NE(Reward_instance_panel::Instance(), nullptr);
    EXPECT_TRUE(Reward_instance_panel::Instance()->gameObject().activeSelf());
    bones.rewardButton->onClick.Invoke();
    EXPECT_EQ(user().gold, 1000) << "claimed once";

    // Rows 1 and 2 are the ones still claimable, and they bring the 50 diamonds.
    pop.OnClickRewardAll();
    EXPECT_EQ(user().diamond, 50);
    EXPECT_EQ(pop.dailyObjectList[1]->look, QuestObject::Look::Claimed);
    EXPECT_EQ(pop.dailyObjectList[2]->look, QuestObject::Look::Claimed);

    pop.OnClickRewardAll();
    EXPECT_EQ(Notice(), "here are no rewards to receive.");
    EXPECT_EQ(user().diamond, 50);
}
