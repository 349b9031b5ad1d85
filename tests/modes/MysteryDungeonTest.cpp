/*
 * Drives the mystery dungeon from its entry pop-up to its reward panel and checks the climb, the
 * pay-out and the tap order of the exit question. Start opens the hub and begins a run through the
 * entry; the tests then write the battle panel's fields directly and call its methods, so a state
 * such as stage 9 needs no real fight. The panel comes from inst() and is shared by the runs
 * within a test, while the user data shows what a run paid or spent.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawListBuilder.h"
#include "engine/ui/UiInput.h"
#include "modes/DungeonBattleHud.h"
#include "modes/DungeonRewardPanel.h"
#include "modes/MysteryDungeonBattlePanel.h"
#include "modes/MysteryDungeonInfo.h"
#include "tests/modes/DungeonFixture.h"

namespace {
// The mystery dungeon with a puppy table of two puppies, ids 3 and 8, and a summon level that draws only puppy 3.
class MysteryDungeonTest : public DungeonFixture {
protected:
    void SetUp() override {
        DungeonFixture::SetUp();
        // The size is read before the row is added, so puppy 3 gets 0 and puppy 8 gets 1. Puppy 3
        // is therefore the one checked at userPuppyInfoList[0] below.
        for (int id : {3, 8}) store->puppyInfoList.emplace_back(id, static_cast<int32_t>(store->puppyInfoList.size()));
        Data::pbData.userPuppyInfoList.resize(2);
        Data::pbData.userPuppyInfoList[1].level = 2;
        SummonProbabilityTable odds;
        odds.gradeIndexList = {0};
        odds.probabilityList = {100};
        odds.indexDoubleList = {{3}};
        store->puppySummonDataList = {odds};
        battle = MysteryDungeonBattlePanel::inst();
    }
    void Start() {
        Hub();
        MysteryDungeonInfo* entry = MysteryDungeonInfo::Get();
        entry->SetVisiblePanel(1);
        entry->OnClickStart();
    }
    // Adds up the values rather than counting entries, because repeated copies of one puppy share
    // an entry.
    int Puppies() const {
        int count = 0;
        for (const ItemObjectInfo& item : battle->itemObjectInfoList) count += static_cast<int>(item.value);
        return count;
    }
    MysteryDungeonBattlePanel* battle = nullptr;
};

TEST_F(MysteryDungeonTest, RisesJumpOneTwoThreeWithinThreeSecondsAndPuppiesComeAtEveryFifthLevel) {
    Start();
    struct Case {
        const char* label;
        int stageBefore, hitLevel;
        float secondsBefore;
        int stageAfter, puppiesAdded;
    };
    const Case cases[] = {
        {"first rise adds 1", 1, 1, 0.0f, 2, 0},
        {"a quick second adds 2", 2, 2, 1.0f, 4, 0},
        {"a quick third adds 3: 4 to 7", 4, 4, 1.0f, 7, 1},
        {"and stays at 3: 7 to 10", 7, 7, 1.0f, 10, 1},
        {"a pause resets the jump", 10, 10, 3.1f, 11, 0},
        {"a hit below the stage changes nothing", 11, 5, 0.5f, 11, 0},
    };
    // The cases run in order on one battle: only stageLevel is written, so the jump carries over
    // from the case before. From 1 the stage goes 2, 4, 7, 10, and the 3.1 second pause brings the
    // jump back to 1 for 11.
    for (const Case& c : cases) {
        StepSeconds(c.secondsBefore);
        battle->stageLevel = c.stageBefore;
        const int before = Puppies();
        battle->UpdateStageLevel(c.hitLevel);
        EXPECT_EQ(battle->stageLevel, c.stageAfter) << c.label;
        EXPECT_EQ(Puppies() - before, c.puppiesAdded) << c.label;
    }
    struct Crossing {
        int from, to, puppies;
    };
    // Here the jump is written by hand, after the wait, so that the wait cannot reset it. Going
    // from 9 to 11 sets a jump of 2 and passes level 10 without landing on it, which must still
    // give a puppy; 1 to 3 passes no multiple of five.
    for (const Crossing& c : {Crossing{4, 7, 1}, Crossing{9, 11, 1}, Crossing{1, 3, 0}}) {
        StepSeconds(3.1);
        battle->stageLevel = c.from;
        battle->jumpLevel = c.to - c.from;
        const int before = Puppies();
        battle->UpdateStageLevel(c.from);
        EXPECT_EQ(battle->stageLevel, c.to);
        EXPECT_EQ(Puppies() - before, c.puppies) << c.from << " to " << c.to;
    }
    ASSERT_EQ(battle->itemObjectInfoList.size(), 1u) << "the same puppy is one entry";
}

TEST_F(MysteryDungeonTest, DeathPaysTheRunAndSpendsTheTicketWhileTheExitDropsIt) {
    Start();
    battle->totalMysteryPieceCount = 12;
    battle->stageLevel = 9;
    battle->CreateMysteryDungeonPuppyReward();
    battle->CreateMysteryDungeonPuppyReward();
    // Leaving through the exit button must drop the 12 pieces, the record and both puppies and
    // keep the two tickets.
    root->dungeonExitButton()->onClick.Invoke();
    EXPECT_EQ(manager->Mode(), 0);
    EXPECT_EQ(User().mysteryPiece, 0);
    EXPECT_EQ(User().dungeonTicketList[2], 2);
    EXPECT_EQ(Data::pbData.userPuppyInfoList[0].level, 0);
    EXPECT_DOUBLE_EQ(User().dungeonBestRecordList[2], 0);
    EXPECT_EQ(MysteryDungeonInfo::Get()->state, PopupState::Show) << "the entry again";

    // The same run again with the same numbers, so that only the way it ends differs from the
    // first.
    Start();
    battle->totalMysteryPieceCount = 12;
    battle->stageLevel = 9;
    battle->CreateMysteryDungeonPuppyReward();
    battle->CreateMysteryDungeonPuppyReward();
    battle->isEndMysteryDungeon = true;
    battle->InitializeGameOver();
    EXPECT_EQ(User().mysteryPiece, 12);
    EXPECT_EQ(User().mysteryBestRewardPiece, 12);
    EXPECT_EQ(User().dungeonTicketList[2], 1);
    EXPECT_DOUBLE_EQ(User().dungeonBestRecordList[2], 9);
    EXPECT_EQ(Data::pbData.userPuppyInfoList[0].level, 1);
    EXPECT_EQ(Data::pbData.userPuppyInfoList[0].exp, 2) << "both copies the reward shows";
    EXPECT_TRUE(battle->isNewObjectExist);
    StepSeconds(2.7);
    EXPECT_EQ(DungeonRewardPanel::Get()->state, PopupState::Show);
    EXPECT_EQ(Text(DungeonRewardPanel::Get()->rewardTexts[5]), "12");
}
}  // namespace

// However long the climb's reward list grows under it, the exit question takes the taps on its buttons.
TEST_F(MysteryDungeonTest, TheExitQuestionLiesInFrontOfALongRewardList) {
    Start();
    // The forty entries have different ids and go straight into the list, so none are merged and
    // the list grows long.
    for (int id = 0; id < 40; ++id) battle->itemObjectInfoList.emplace_back(2, -1, 0, id, 1, false, std::nullopt);
    battle->UpdateItemObjectList();
    Step();
    DungeonBattleHud::SetVisibleExitPanel(1);
    Step();
    for (Button* button : {root->dungeonExitButton(), root->dungeonExitPanelCloseButton()}) {
        ASSERT_NE(button, nullptr);
        const Vector2 centre = button->rectTransform().WorldRect().center();
        // TapTarget is asked at the centre of each button; a list row lying in front would be
        // returned instead of the button.
        const GameObject* target = UiInput::TapTarget(centre);
        EXPECT_EQ(target, &button->gameObject()) << (target ? DrawListBuilder::PathOf(*target) : "nothing");
    }
}
