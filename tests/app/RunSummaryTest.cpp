#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/RunSummary.h"
#include "data/Data.h"
#include "data/ItemWatch.h"
#include "data/UpgradeCostData.h"
#include "modes/DungeonEnds.h"

namespace {
struct RunSummaryTest : testing::Test {
    void SetUp() override {
        Data::pbData.newUserInfo = NewUserInfo();
        UpgradeCostData::ResetForTests();
        DungeonEnds::ResetForTests();
    }
    void TearDown() override {
        Data::pbData.newUserInfo = NewUserInfo();
        UpgradeCostData::ResetForTests();
        DungeonEnds::ResetForTests();
    }

    static std::string LineStarting(const RunSummary& summary, const std::string& start) {
        for (const std::string& line : summary.Lines())
            if (line.starts_with(start)) return line;
        return "no line starts with " + start;
    }
    static ItemLogData Log(ItemInfoType type, int64_t count, ItemRoute route) {
        return ItemLogData(type, count, route, std::nullopt);
    }
};
}  // namespace

// Gold the item log names goes to its route, the kills' to the kills, the rest of what the gold path saw to other; a
// row's spend is its cost list over the levels bought since the game scene showed, and the rest of the spending is
// other.
TEST_F(RunSummaryTest, GoldIsSplitBySourceAndRowFromTheGoldPathTheItemLogAndTheCostLists) {
    UpgradeCostData::atkList = {10, 20, 30, 40};
    NewUserInfo& user = Data::pbData.newUserInfo;
    user.upgradeAttackDamage = 1;
    RunSummary summary;
    ASSERT_EQ(ItemWatch::Installed(), &summary);
    summary.StartRows();

    ItemWatch::PaidBy("kills", 400);
    user.GetGold(1000);
    summary.ItemsLogged(true, {Log(ItemInfoType::Bone, 300, ItemRoute::Mail)});
    user.upgradeAttackDamage = 3;
    user.GetGold(-80);

    EXPECT_EQ(LineStarting(summary, "gold earned"), "gold earned 1,000: kills 400, Mail 300, other 300");
    EXPECT_EQ(LineStarting(summary, "gold spent"),
              "gold spent 80: attack 50 (level 3), attack speed 0 (level 0), critical damage 0 (level 0), critical "
              "chance 0 (level 0), life 0 (level 0), attack plus 0 (level 0), life plus 0 (level 0), other 30");
}

// A pull is an item a summon route gave; the tickets a summon route grants are none, nor is a mate from a dungeon.
TEST_F(RunSummaryTest, PullsCountSummonedItemsByKindAndClaimsCountLogCalls) {
    RunSummary summary;
    summary.ItemsLogged(
        true, {Log(ItemInfoType::Puppy, 1, ItemRoute::Summon), Log(ItemInfoType::Weapon, 1, ItemRoute::Summon),
               Log(ItemInfoType::Armor, 1, ItemRoute::SummonEquip)});
    summary.ItemsLogged(true, {Log(ItemInfoType::PuppySummon, 5, ItemRoute::SummonPuppy),
                               Log(ItemInfoType::Mate, 1, ItemRoute::DungeonJail)});
    summary.ItemsLogged(
        true, {Log(ItemInfoType::Bone, 10, ItemRoute::DailyQuest), Log(ItemInfoType::Meat, 5, ItemRoute::DailyQuest)});
    summary.ItemsLogged(false, {Log(ItemInfoType::ConcenTicket, 1, ItemRoute::MinigameConcentrate)});

    EXPECT_EQ(summary.Pulls(), 3);
    EXPECT_EQ(LineStarting(summary, "pulls"), "pulls 3: puppy 1, equipment 2, skill 0, mate 0");
    EXPECT_NE(LineStarting(summary, "claims").find("DailyQuest 1,"), std::string::npos);
    EXPECT_NE(LineStarting(summary, "mini-games").find("MinigameConcentrate tickets used 1, paid nothing"),
              std::string::npos);
    EXPECT_NE(LineStarting(summary, "dungeons").find("mate runs 0, clears 0, best 0, paid Mate 1"), std::string::npos);
}

// Each dungeon's runs, clears and best come from the game's own record of each run's end.
TEST_F(RunSummaryTest, DungeonRunsClearsAndBestComeFromTheEndLines) {
    DungeonEnds::lines = {"dungeon gold clear at level 3: 900 gold, tickets left 1",
                          "dungeon gold time-out: nothing paid, tickets left 0",
                          "dungeon mystery over at stage 4: 30 pieces, tickets left 1",
                          "dungeon boss left: nothing paid, tickets left 2",
                          "mate rescue clear: Mouse relationship 2, gold 10, meat 0, jail tickets left 1"};
    RunSummary summary;
    summary.ItemsLogged(true, {Log(ItemInfoType::MysteryPiece, 30, ItemRoute::DungeonMystery)});
    EXPECT_EQ(LineStarting(summary, "dungeons"),
              "dungeons: gold runs 2, clears 1, best 3, paid nothing; boss runs 1, clears 0, best 0, paid nothing; "
              "mystery runs 1, clears 1, best 4, paid MysteryPiece 30; mate runs 1, clears 1, best 2, paid nothing");
}
