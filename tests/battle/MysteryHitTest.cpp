/*
 * Spawns pooled monsters in a mystery dungeon scene, hits them, and checks what the panel counts
 * and which level results. The panel and the manager's monster list are the shared state: a hit
 * moves the panel's counters, and a stage level-up reaches other monsters through the list. A
 * monster takes its stats from the panel's stageLevel as it spawns, so a test sets the level first
 * or corrects the monster afterwards.
 */
#include <gtest/gtest.h>

#include "modes/MysteryDungeonBattlePanel.h"
#include "tests/battle/EnemyFixture.h"

namespace {
class MysteryHitTest : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        manager->currentGameMode = GameManager::GAMEMODE::MYSTERY;
        panel = &GameObject::Create("MysteryPanel").AddComponent<MysteryDungeonBattlePanel>();
    }
    Monster& SpawnMystery() {
        Monster& monster = *pools->Get_monster({3.0f, 0.0f, 0.0f}).GetComponent<Monster>();
        monster.MysteryInit();
        manager->mysteryMonsterList.emplace_back(&monster);
        return monster;
    }
    MysteryDungeonBattlePanel* panel = nullptr;
};

TEST_F(MysteryHitTest, EveryHitCountsAndOnlyAPlainFullLifeBlowMovesTheLevel) {
    struct Case {
        double lifeShare;
        int skillIndex;
        bool critical;
        int stageLevelAfter;
    };
    const Case cases[] = {
        {0.1, -1, false, 1},
        {1.0, -1, true, 1},
        {1.0, 3, false, 1},
        {1.0, -1, false, 2},
    };
    // The rows share one panel, so its levels and counters go back to their start before each hit.
    // The first three rows each miss one condition (full damage, no critical, skill index -1) and
    // stay on level 1. The last meets all three, reaches level 2 and drops the current level's
    // count to 0.
    for (const Case& c : cases) {
        panel->stageLevel = 1;
        panel->jumpLevel = 1;
        panel->totalMonsterCount = panel->currentStageLevelMonsterCount = panel->totalMysteryPieceCount = 0;
        Monster& monster = SpawnMystery();
        monster.TakeDamage(monster.monsterLife * c.lifeShare, c.skillIndex, c.critical);
        EXPECT_EQ(panel->totalMonsterCount, 1);
        EXPECT_EQ(panel->totalMysteryPieceCount, 1) << "level 1 pays one piece a hit";
        EXPECT_EQ(panel->stageLevel, c.stageLevelAfter) << c.lifeShare << " skill " << c.skillIndex;
        EXPECT_EQ(panel->currentStageLevelMonsterCount, c.stageLevelAfter == 1 ? 1 : 0);
        manager->mysteryMonsterList.clear();
    }
}

TEST_F(MysteryHitTest, ALevelTakesRowLevelPlus28AndTheLastRowPastTheTable) {
    // Thirty-two rows whose attack tells them apart: row r attacks with 100 (r + 1).
    MonsterStatInfo::list.clear();
    // Rows run from 0 to 31. Level 1 reads row 29, which attacks with 3000, and level 3 reads row
    // 31 with 3200. Level 4 would need row 32 and stays on row 31.
    for (int r = 0; r < 32; ++r) {
        MonsterStatInfo row;
        row.chapterRate = static_cast<float>(r + 1);
        row.stageRate = std::vector<float>(11, 1.0f);
        row.attackDamageBase = static_cast<float>(100 * (r + 1));
        MonsterStatInfo::list.push_back(row);
    }
    struct Case {
        int level;
        double attack;
    };
    const Case cases[] = {{1, 3000}, {3, 3200}, {4, 3200}, {40, 3200}};
    for (const Case& c : cases) {
        panel->stageLevel = c.level;
        Monster& monster = SpawnMystery();
        EXPECT_EQ(monster.monsterAttackDamage, c.attack) << "level " << c.level;
        manager->mysteryMonsterList.clear();
    }

    panel->stageLevel = 1;
    Monster& monster = SpawnMystery();
    // The argument is the new level itself, not a step up: 2 leads to row 30 and 3100.
    monster.ChangeLevel(2);
    EXPECT_EQ(monster.monsterAttackDamage, 3100);
    monster.ChangeLevel(9);
    EXPECT_EQ(monster.monsterAttackDamage, 3200) << "a level-up past the table stays on the last row";
}

TEST_F(MysteryHitTest, TheCountConditionLevelsTheUntouchedMonstersOnly) {
    Monster& hit = SpawnMystery();
    Monster& untouched = SpawnMystery();
    panel->stageLevel = 7;
    panel->jumpLevel = 3;
    hit.mysteryMonsterLevel = untouched.mysteryMonsterLevel = 7;
    // One puppy, id 9, in every grade's draw.
    SummonProbabilityTable odds;
    odds.gradeIndexList = {0};
    odds.probabilityList = {100};
    odds.indexDoubleList = {{9}};
    store->puppySummonDataList = {odds};
    // One short of the condition, so a single weak hit completes it and the level goes from 7 to 7
    // + 3 = 10.
    panel->currentStageLevelMonsterCount = MysteryDungeonBattlePanel::STAGE_CLEAR_MONSTER_COUNT_CONDITION - 1;
    hit.TakeDamage(1, 0, false);
    EXPECT_EQ(panel->stageLevel, 10);
    EXPECT_EQ(panel->jumpLevel, 3) << "the jump stops growing at 3";
    // The pieces are paid at the level before the jump: 7 / 5 + 1 is 2 in whole numbers, where
    // level 10 would pay 3.
    EXPECT_EQ(panel->totalMysteryPieceCount, 7 / 5 + 1);
    ASSERT_EQ(panel->itemObjectInfoList.size(), 1u) << "crossed 10";
    EXPECT_EQ(panel->itemObjectInfoList[0].value, 1);
    EXPECT_EQ(untouched.mysteryMonsterLevel, 10);
    EXPECT_EQ(hit.mysteryMonsterLevel, 7) << "a hurt monster keeps its level";
}
}  // namespace
