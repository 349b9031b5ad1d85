/*
 * Plays the boss dungeon from its entry panel to either of its ends, a fall or the exit button,
 * and checks what reaches the player's data. The boss gathers gold, experience and drops during
 * the fight, and the battle panel turns them into rewards and best records only when the fight
 * ends by a fall. Other tests call the battle panel or the entry panel directly to check drops,
 * the limit on the experience record and a borrowed friend unit.
 */
#include <gtest/gtest.h>

#include <limits>

#include "modes/BossDungeonBattlePanel.h"
#include "modes/BossDungeonInfoPanel.h"
#include "modes/DungeonRewardPanel.h"
#include "social/FriendProfilePanel.h"
#include "social/InstanceFrendPanel.h"
#include "tests/modes/DungeonFixture.h"

namespace {
class BossDungeonTest : public DungeonFixture {
protected:
    void SetUp() override {
        DungeonFixture::SetUp();
        // Weapon 5 has to be known to the store and listed for the player, since the drops below
        // name it; it is entry 1 of the player's list.
        for (int id : {0, 5}) {
            WeaponData weapon;
            weapon.index = id;
            store->weaponList.push_back(weapon);
        }
        Data::pbData.userWeaponList = {{0, 0, 0}, {5, 0, 0}};
        boss = manager->devil_dog.Get();
    }
    void TearDown() override {
        DungeonFixture::TearDown();
    }
    // Goes the player's way, from the hub through the entry panel, then marks the boss ready by
    // hand so that a test can strike it at once.
    void Start() {
        Hub();
        entry = BossDungeonInfoPanel::Get();
        entry->SetVisiblePanel(1);
        entry->OnClickStart();
        boss->isBossReady = true;
    }
    Boss_devil_dog* boss = nullptr;
    BossDungeonInfoPanel* entry = nullptr;
};

TEST_F(BossDungeonTest, AFallAfterFiveSecondsPaysWhatWasEarnedAndSpendsTheTicket) {
    Start();
    EXPECT_EQ(manager->Mode(), 3);
    StepSeconds(5.0);
    boss->TakeDamage(100000, -1, false);
    // Read before the end is flagged, so the payment is compared with what the fight had earned by
    // then.
    const int64_t gold = boss->TotalGold;
    const int64_t exp = boss->TotalExp;
    ASSERT_GT(gold, 0);
    const int64_t goldBefore = User().gold;
    boss->isBossEnd = true;  // what the party's fall does in boss mode
    Step();
    EXPECT_EQ(User().gold - goldBefore, gold);
    // The player starts with two tickets, as the exit test shows, where both are left.
    EXPECT_EQ(User().dungeonTicketList[1], 1);
    EXPECT_EQ(User().bossBestRewardGold, gold);
    EXPECT_EQ(User().bossBestRewardExp, exp);
    EXPECT_GT(User().dungeonBestRecordList[1], 100000);
    // The payment lands on the first frame after the fall, but the reward popup is looked for only
    // 2.7 s later.
    StepSeconds(2.7);
    EXPECT_EQ(DungeonRewardPanel::Get()->state, PopupState::Show);
}

TEST_F(BossDungeonTest, TheExitPaysNothingGrantsNoDropAndReopensTheEntry) {
    Start();
    boss->TakeDamage(100000, -1, false);
    // A drop of weapon 5 is waiting when the player leaves, so its level staying at 0 shows that
    // the exit does not hand it out.
    boss->itemObjectInfoList = {ItemObjectInfo(4, 0, 0, 5, 1, true, std::nullopt)};
    const int64_t goldBefore = User().gold;
    root->dungeonExitButton()->onClick.Invoke();
    EXPECT_EQ(manager->Mode(), 0);
    EXPECT_EQ(User().gold, goldBefore);
    EXPECT_EQ(User().dungeonTicketList[1], 2);
    EXPECT_EQ(Data::pbData.userWeaponList[1].level, 0);
    EXPECT_TRUE(BossDungeonInfoPanel::IsOpen());
    EXPECT_EQ(DungeonEnds::lines.back(), "dungeon boss left: nothing paid, tickets left 2");
}

TEST_F(BossDungeonTest, TwoEqualDropsShowOneSlotAndAddTwoCopies) {
    Start();
    BossDungeonBattlePanel* battle = BossDungeonBattlePanel::inst();
    // A single entry with a count of 2 for weapon 5, so one slot lights up and both copies arrive
    // together.
    const std::vector<ItemObjectInfo> drops{ItemObjectInfo(4, 0, 0, 5, 2, true, std::nullopt)};
    battle->UpdateItemObjectList(drops);
    EXPECT_TRUE(battle->itemObjectList[0]->gameObject().activeSelf());
    EXPECT_FALSE(battle->itemObjectList[1]->gameObject().activeSelf());
    battle->GetItemReward(drops);
    EXPECT_EQ(Data::pbData.userWeaponList[1].level, 1);
    EXPECT_EQ(Data::pbData.userWeaponList[1].exp, 2);
    EXPECT_TRUE(battle->isNewObjectExist);
}

TEST_F(BossDungeonTest, TheBestRewardExperienceStopsAtTheLargest32BitValue) {
    Start();
    boss->TotalGold = 10;
    // 2 to the power of 40 has only zeros in its low 32 bits, so a plain cast would store 0 where
    // the limit stores 2,147,483,647.
    boss->TotalExp = int64_t{1} << 40;
    BossDungeonBattlePanel::inst()->InitializeGameOver();
    EXPECT_EQ(User().bossBestRewardExp, std::numeric_limits<int32_t>::max());
}

TEST_F(BossDungeonTest, TheThirdCardBorrowsOnlyANamedFriendSlot) {
    Hub();
    entry = BossDungeonInfoPanel::Get();
    entry->SetVisiblePanel(1);
    entry->OnClickAddFriendSupportUnit();
    const InstanceFrendPanel* picker = InstanceFrendPanel::Existing();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->state, PopupState::Show) << "the friend picker";

    FriendProfilePanel::Boss()->selectPartyIndex = 1;
    entry->InitializePanel(std::nullopt);
    EXPECT_FALSE(party->isWithFriend) << "a slot without a profile lends nothing";

    PublicUserInfoData profile;
    // Only slot 1, the one selected above, holds an index other than -1. The lists run in
    // parallel, one entry per slot, and the third card shows 1 for the 0 given here.
    profile.puppyIndexList = {-1, 0, -1};
    profile.puppyStatValueList = {{0, 0, 0}, {3, 3, 3}, {0, 0, 0}};
    profile.mateIndexList = {-1, -1, -1};
    profile.mateLevelList = {0, 0, 0};
    profile.relationshipLevelList = {0, 0, 0};
    entry->InitializePanel(profile);
    EXPECT_TRUE(party->isWithFriend);
    EXPECT_EQ(entry->supportUnits[2]->index, 1);
    BossDungeonBattlePanel::inst()->SetVisiblePanel(0);
    EXPECT_FALSE(party->isWithFriend) << "borrowing ends as the battle screen hides";
}
}  // namespace
