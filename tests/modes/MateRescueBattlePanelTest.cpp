/*
 * Plays mate rescues in the fixture's scene and compares the outcome with what the HUD, the
 * pop-ups and the user's record hold. A test usually prepares the mate's record, runs ClearAt or
 * StartRescue, steps time forward and then reads the panels. Time has to pass between those
 * stages: a guard's grant is read 1.5 seconds after the last blow, and the reward pop-up after a
 * further OpenDelaySeconds. The records live in the static Data::pbData, which carries state from
 * one clear to the next within a test.
 */
#include <gtest/gtest.h>

#include "engine/text/Formatter.h"
#include "engine/ui/UiInput.h"
#include "events/StartMissionPop.h"
#include "growth/Upgrade_object.h"
#include "growth/Upgrade_panel.h"
#include "modes/MateRescueIllustPanel.h"
#include "modes/MateRewardObject.h"
#include "tests/modes/MateRescueFixture.h"
#include "ui/MainCanvasRef.h"
#include "ui/TextMeshPro_OutlineObject.h"

namespace {
// The amount a reward line shows, empty when the line is hidden.
std::string LineText(const DungeonRewardPanel& shown, int line) {
    const auto at = static_cast<std::size_t>(line);
    // A hidden line reads as empty whatever text it still holds, so an amount left from a former
    // clear can't be taken for a shown one.
    if (!shown.rewardObjects[at]->activeSelf()) return "";
    return shown.rewardTexts[at]->text->text;
}

using MateRescueBattlePanelTest = MateRescueFixture;

TEST(MateRewardObject, TheGradeShareIsAddedInSinglePrecisionWithHalvesToEven) {
    struct Case {
        int64_t value;
        float gradePer;
        int grade;
        int64_t paid;
    };
    const Case cases[] = {
        {20000, 0.25f, 3, 35000}, {20000, 0.25f, 0, 20000}, {1000, 0.5f, 3, 2500},
        {1, 0.5f, 1, 1},          {3, 0.5f, 1, 5},          {100, 0.1f, 3, 130},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MateRewardObject::GradeReward(c.value, c.gradePer, c.grade), c.paid)
            << c.value << " x " << c.gradePer << " x " << c.grade;
    }
}

TEST_F(MateRescueBattlePanelTest, EachClearPaysItsLevelsRewardScaledByGradeAndSpendsOneTicket) {
    const int mate = FirstMateOfGrade(3);
    NewUserInfo& user = Data::pbData.newUserInfo;
    JailTickets() = 10;
    struct Case {
        int level;
        int64_t gold, meat;
        bool mateJoins, abilityText;
    };
    // Level 2 pays 20,000 + 0.25 x 20,000 x 3; levels 1, 5 and 10 pay no currency.
    const Case cases[] = {{1, 0, 0, true, false},
                          {2, 35000, 0, false, false},
                          {3, 0, 175, false, false},
                          {5, 0, 0, false, true},
                          {10, 0, 0, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // The balances run on through the loop, so a case compares the gain since this point and
        // not the total. The meat reward is booked in user.diamond.
        const int64_t gold = user.gold;
        const int64_t meat = user.diamond;
        const int tickets = JailTickets();
        // ClearAt first writes the level below the wanted one, which lets the table skip levels 4
        // and 6 to 9.
        ClearAt(mate, c.level);
        StepSeconds(1.5);
        EXPECT_EQ(MateRecord(mate).relationShipLevel, c.level);
        EXPECT_EQ(user.gold - gold, c.gold);
        EXPECT_EQ(user.diamond - meat, c.meat);
        EXPECT_EQ(JailTickets(), tickets - 1);
        StepSeconds(DungeonRewardPanel::OpenDelaySeconds);
        DungeonRewardPanel& shown = ShownReward();
        EXPECT_EQ(shown.currentDungeonType, DungeonRewardPanel::DungeonType::Buddy);
        EXPECT_EQ(LineText(shown, 1), c.gold ? Formatter::Format("{0:N0}", {c.gold}) : "") << "gold";
        EXPECT_EQ(LineText(shown, 4), c.meat ? Formatter::Format("{0:N0}", {c.meat}) : "") << "meat";
        EXPECT_EQ(shown.rewardObjects[2]->activeSelf(), c.mateJoins) << "the mate's cell";
        EXPECT_EQ(shown.rewardObjects[3]->activeSelf() && !shown.infoText->text->text.empty(), c.abilityText);
        shown.OnClickReceive();
        EXPECT_EQ(manager->currentGameMode, GameManager::GAMEMODE::STAGEMODE) << "received";
    }
    // Five clears have run, yet both values stand at 1: the later ones must not add a copy.
    EXPECT_EQ(MateRecord(mate).level, 1) << "the first clear brought the mate";
    EXPECT_EQ(MateRecord(mate).exp, 1);
    EXPECT_TRUE(MateRescueIllustPanel::Instance()->gameObject().activeSelf()) << "the last level's illustration";
}

// Owning a mate and its relationship are separate: this one has level 4 although its relationship
// starts at 0. A new mate gets level 1 and one copy; here the level stays and exp goes from 2 to
// 3.
TEST_F(MateRescueBattlePanelTest, TheFirstRescueKeepsAnOwnedMatesLevelAndAddsOneCopy) {
    const int mate = FirstMateOfGrade(0);
    MateRecord(mate).level = 4;
    MateRecord(mate).exp = 2;
    ClearAt(mate, 1);
    StepSeconds(1.5);
    EXPECT_EQ(MateRecord(mate).level, 4);
    EXPECT_EQ(MateRecord(mate).exp, 3);
    StepSeconds(DungeonRewardPanel::OpenDelaySeconds);
    DungeonRewardPanel& shown = ShownReward();
    ASSERT_TRUE(shown.rewardObjects[2]->activeSelf());
    ASSERT_FALSE(shown.itemObjectList.empty());
    EXPECT_EQ(shown.itemObjectList.front()->gameObject().activeSelf(), true);
}

TEST_F(MateRescueBattlePanelTest, TheFirstClearStartsTheMatePackageOfferAndLaterClearsLeaveIt) {
    auto& offers = Data::pbData.newUserInfo.packagePopList;
    const int mate = FirstMateOfGrade(0);
    const int32_t version = Data::pbData.version;
    ClearAt(mate, 1);
    StepSeconds(1.5);
    EXPECT_EQ(offers[3], 1);
    EXPECT_GT(Data::pbData.version, version) << "saved";
    // A marker that differs from the 1 written when the offer starts: if the second clear started
    // it again, the slot would go back to 1.
    offers[3] = 2;
    StepSeconds(DungeonRewardPanel::OpenDelaySeconds);
    ShownReward().OnClickReceive();
    ClearAt(mate, 2);
    StepSeconds(1.5);
    EXPECT_EQ(offers[3], 2);
}

TEST_F(MateRescueBattlePanelTest, ASecondClearCallGrantsNothing) {
    const int mate = FirstMateOfGrade(0);
    ClearAt(mate, 2);
    StepSeconds(1.5);
    // Read after the first grant. Level 2 pays gold, so a second grant would change this balance.
    const int64_t gold = Data::pbData.newUserInfo.gold;
    Hud().InitializeGameClear();
    EXPECT_EQ(MateRecord(mate).relationShipLevel, 2);
    EXPECT_EQ(Data::pbData.newUserInfo.gold, gold);
    EXPECT_EQ(Endings("clear"), 1);
}

TEST_F(MateRescueBattlePanelTest, TheFirstAttemptsRunTheDialogueUntilTheMateIsRescued) {
    const int mate = FirstMateOfGrade(2);
    StartRescue(mate);
    Step();
    EXPECT_EQ(DialogueManager::mateidx, store->mateDataList[static_cast<std::size_t>(mate)].index);
    EXPECT_EQ(DialogueManager::puppyidx, DialogueManager::mateidx);
    const std::size_t lines = DialogueInfo::Lines(DialogueManager::mateidx).size();
    ASSERT_GT(lines, 0U) << "every mate has a talk";
    DialogueManager* talk = DialogueManager::inst();
    ASSERT_NE(talk, nullptr);
    EXPECT_TRUE(root->dialoguePanel->activeSelf()) << "the talk shows its first line";
    EXPECT_EQ(talk->idx, 1);
    EXPECT_TRUE(GameManager::pauseClaim);
    for (std::size_t touch = 0; touch < lines; ++touch) {
        talk->OnClickNextStep();
        Step();
    }
    EXPECT_FALSE(root->dialoguePanel->activeSelf()) << "the touch after the last line closes the talk";
    EXPECT_FALSE(GameManager::pauseClaim);
    manager->ChangeGameMode(0);
    MateRecord(mate).relationShipLevel = 1;
    StartRescue(mate);
    Step();
    EXPECT_FALSE(root->dialoguePanel->activeSelf()) << "no talk once the mate is a friend";
}

TEST_F(MateRescueBattlePanelTest, LeavingEndsTheRunWithoutRewardOrSpendAndReopensTheSelection) {
    const int mate = FirstMateOfGrade(0);
    const int tickets = JailTickets();
    StartRescue(mate);
    Step();
    // The button just opens the exit panel; the run goes on until OnClickExitDungeon.
    Hud().exitButton->onClick.Invoke();
    EXPECT_TRUE(Hud().exitPanel->activeSelf());
    // The exit handler depends on the hub's dungeon index: with 1 it must leave the rescue
    // running, with 3 it ends it.
    Hub().currentDungeonIndex = 1;
    Hud().OnClickExitDungeon();
    EXPECT_EQ(manager->currentGameMode, GameManager::GAMEMODE::BUDDY) << "another dungeon's exit";
    Hub().currentDungeonIndex = 3;
    Hud().OnClickExitDungeon();
    EXPECT_EQ(manager->currentGameMode, GameManager::GAMEMODE::STAGEMODE);
    EXPECT_FALSE(Hud().gameObject().activeSelf());
    EXPECT_TRUE(Selection().gameObject().activeSelf());
    EXPECT_EQ(JailTickets(), tickets);
    EXPECT_EQ(MateRecord(mate).relationShipLevel, 0);
    EXPECT_EQ(Endings("clear") + Endings("failed"), 0);
}

// The stage's upgrade rows would cover the lower half of the rescue's screen and take its taps: they hide while the
// rescue runs and come back when a cleared rescue is closed or a running one is left.
TEST_F(MateRescueBattlePanelTest, TheUpgradeRowsHideWhileTheRescueRunsAndComeBackAfterIt) {
    GameObject& rows = *root->upgrade_panel();
    Button& firstRow = *Upgrade_panel::Instance()->upgradeObject.front()->upgradeButton;
    // The point is taken while the row is visible, to ask later what would receive a tap there.
    const Vector2 onRow = firstRow.rectTransform().WorldRect().center();
    ASSERT_TRUE(rows.activeInHierarchy());
    const int mate = FirstMateOfGrade(0);
    MateRecord(mate).level = 1;

    ClearAt(mate, 2);
    StepSeconds(1.5);
    EXPECT_FALSE(rows.activeInHierarchy());
    EXPECT_NE(UiInput::TapTarget(onRow), &firstRow.gameObject());
    StepSeconds(DungeonRewardPanel::OpenDelaySeconds);
    ShownReward().OnClickReceive();
    EXPECT_EQ(manager->currentGameMode, GameManager::GAMEMODE::STAGEMODE);
    EXPECT_TRUE(rows.activeInHierarchy()) << "after a clear";

    StartRescue(mate);
    Step();
    EXPECT_FALSE(rows.activeInHierarchy());
    Hud().OnClickExitDungeon();
    EXPECT_TRUE(rows.activeInHierarchy()) << "after leaving";
}

// The reward rows stand in the lower half that the hidden upgrade rows leave, under the field and above the skill
// row, and their longest ability line ends on the screen.
TEST_F(MateRescueBattlePanelTest, TheRewardRowsStandUnderTheFieldAndOnTheScreen) {
    StartRescue(FirstMateOfGrade(0));
    Step();
    // World y grows upwards, so yMax is the top edge. The upgrade panel is hidden during the
    // rescue, but its rectangle still gives the field's lower edge and, as it reaches the right
    // side, the screen's width.
    const float fieldBottom = RectTransform::Of(*root->upgrade_panel()).WorldRect().yMax();
    const float skillRowTop = RectTransform::Of(*MainCanvasRef::instance()->skillPanel).WorldRect().yMax();
    const float screenWidth = RectTransform::Of(*root->upgrade_panel()).WorldRect().xMax();
    for (const ObjectRef<MateRewardObject>& row : Hud().mateRewardObjects) {
        for (const TextMeshPro_OutlineObject* text : {row->relationshipExpText.Get(), row->rewardValueText.Get()}) {
            const Rect at = text->rectTransform().WorldRect();
            const std::string what = row->gameObject().name + "/" + text->gameObject().name;
            EXPECT_LE(at.yMax(), fieldBottom) << what << " lies on the field";
            EXPECT_GE(at.yMin(), skillRowTop) << what << " lies on the skill row";
            EXPECT_GE(at.xMin(), 0.0f) << what;
            EXPECT_LE(at.xMax(), screenWidth) << what << " runs off the screen";
        }
    }
}

TEST_F(MateRescueBattlePanelTest, TheHudShowsTheRewardRowsOfTheMateAndTheTimer) {
    const int mate = FirstMateOfGrade(3);
    MateRecord(mate).relationShipLevel = 3;
    StartRescue(mate);
    // Thirty steps are half a second, which takes the timer from 60 to 59.50.
    Step(30);
    MateRescueBattlePanel& hud = Hud();
    auto text = [](const ObjectRef<TextMeshPro_OutlineObject>& t) { return t->text->text; };
    EXPECT_EQ(text(hud.relationShipExpText), "30%");
    EXPECT_EQ(text(hud.timerText), "59.50");
    // Row 1 belongs to level 2: 20,000 plus a grade share of 15,000.
    EXPECT_EQ(text(hud.mateRewardObjects[1]->rewardValueText), "35,000");
    EXPECT_EQ(text(hud.mateRewardObjects[0]->relationshipExpText), "10%");
    // Level 3 of 10 fills 0.3 of the width between the two end pieces. With a full width of 100
    // and ends of 10 each, the middle would be 0.3 x 80 = 24.
    EXPECT_FLOAT_EQ(hud.relationshipBar.midSizeWidth,
                    0.3f * (hud.relationshipBar.fullSizeWidth - hud.relationshipBar.leftSizeWidth -
                            hud.relationshipBar.rightSizeWidth));
}

TEST_F(MateRescueBattlePanelTest, ClosingTheTenthClearShowsTheIllustrationWhoseCloseButtonWaitsForTheFade) {
    const int mate = FirstMateOfGrade(1);
    MateRecord(mate).level = 1;
    // The tenth clear is a cage, so ClearAt lands fifty blows before it returns.
    ClearAt(mate, 10);
    Step();
    EXPECT_TRUE(Hud().IsIllustPlay);
    // The reward pop-up's receive closes the finished rescue.
    StepSeconds(DungeonRewardPanel::OpenDelaySeconds);
    ShownReward().OnClickReceive();
    EXPECT_FALSE(Hud().gameObject().activeSelf());
    MateRescueIllustPanel& illust = *MateRescueIllustPanel::Instance();
    EXPECT_TRUE(illust.gameObject().activeSelf());
    EXPECT_EQ(illust.illustImage->sprite, "mate_rescue_illust_" + std::to_string(mate));
    // The two waits bracket the button's appearance: still hidden 4.5 seconds after the receive,
    // shown by 5.5.
    StepSeconds(4.5);
    EXPECT_FALSE(illust.closeButton->gameObject().activeSelf());
    StepSeconds(1.0);
    EXPECT_TRUE(illust.closeButton->gameObject().activeSelf());
    EXPECT_TRUE(Selection().gameObject().activeSelf()) << "a ticket is left";
}
}  // namespace
