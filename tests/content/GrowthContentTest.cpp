/*
 * Reads the growth, alchemy, season, server setting, item text and boss dungeon sheets with the
 * game's own readers and checks that the numbers make a playable curve. Each test runs one or two
 * readers through the fixture's Read, which fails the test if the reader does not finish, and then
 * inspects what the reader left in the store or in a static table. The static tables outlive a
 * test, so the fixture resets them before and after each one. Some tests load a second sheet
 * directly to compare it with the filled store.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "data/ENV.h"
#include "data/ItemInfoData.h"
#include "data/MonsterStatInfo.h"
#include "data/ServerSetting.h"
#include "data/UpgradeCostData.h"
#include "data/tables/DungeonBossTable.h"
#include "data/tables/GrowthTables.h"
#include "data/tables/UnitTables.h"
#include "tests/content/ContentFixture.h"

namespace {
class GrowthContentTest : public ContentFixture {
protected:
    // The base runs first because it puts the sheets in place that every test loads. A fatal
    // failure there returns only from the base's SetUp, so the resets below still run, and the
    // test body is then skipped.
    void SetUp() override {
        ContentFixture::SetUp();
        MonsterStatInfo::ResetForTests();
        ItemInfoData::ResetForTests();
        ServerSetting::ResetForTests();
    }
    void TearDown() override {
        MonsterStatInfo::ResetForTests();
        ItemInfoData::ResetForTests();
        ServerSetting::ResetForTests();
        ContentFixture::TearDown();
    }

    // Wave monster life of a chapter row at a stage, as the monsters work it out.
    static double WaveLife(const MonsterStatInfo& row, int stage) {
        // Stages count from 1 and the vector from 0, so stageRate must hold an entry for the
        // stage. A chapter rate of 2 and a stage rate of 0.5 give 37.5, rounded up to 38.
        return std::ceil((row.chapterRate + row.stageRate[stage - 1]) * 15.0);
    }
    // The monsters double a boss's life from 3-10 on.
    static double Doubling(int chapter, int stage) { return chapter * 10 + stage >= 40 ? 2 : 1; }
    // The doubling compares chapter * 10 + stage with 40: 3-9 gives 39 and factor 1, 3-10 gives 40
    // and factor 2, and every later chapter stays above 40. Within a chapter bossLifeRate cancels
    // out of a ratio of two stages.
    static double BossLife(const MonsterStatInfo& row, int chapter, int stage) {
        return WaveLife(row, stage) * row.bossLifeRate * Doubling(chapter, stage);
    }
};

TEST_F(GrowthContentTest, MonsterStatsGrowAndTheTenthStageIsAStepUp) {
    Read([&] { GrowthTables::ReadMonsterStats(SheetTable::Load(GrowthTables::MonsterStatSheet)); });
    const std::vector<MonsterStatInfo>& list = MonsterStatInfo::list;
    ASSERT_GE(list.size(), 5u);
    // Stages 1 to 9 of every chapter, one after the other, get harder, and the next chapter starts above its
    // predecessor's ninth. Stage 10's boss is the chapter's biggest step up; its waves may stand below the ninth's
    // only where the doubling alone would make the step too big.
    double previousWave = 0, previousBoss = 0;
    for (std::size_t c = 0; c < list.size(); ++c) {
        const int chapter = static_cast<int>(c) + 1;
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        // The helpers index stageRate without a check, so the size has to be settled before they
        // are called.
        ASSERT_EQ(list[c].stageRate.size(), 10u);
        EXPECT_GT(list[c].attackDamageBase, c == 0 ? 0 : list[c - 1].attackDamageBase);
        EXPECT_GE(list[c].bossAttackDamageRate, 1);
        double biggestStep = 1;
        for (int stage = 1; stage <= 9; ++stage) {
            EXPECT_GT(WaveLife(list[c], stage), previousWave) << "stage " << stage;
            EXPECT_GT(BossLife(list[c], chapter, stage), previousBoss) << "stage " << stage;
            // previousBoss must still hold the stage before, so this comes ahead of the update
            // below. Stage 1 is left out because previousBoss then belongs to the preceding
            // chapter, or is 0 in the first one.
            if (stage > 1) biggestStep = std::max(biggestStep, BossLife(list[c], chapter, stage) / previousBoss);
            // Only stages 1 to 9 are stored here, which is why the next chapter is measured
            // against the ninth stage and not the tenth.
            previousWave = WaveLife(list[c], stage);
            previousBoss = BossLife(list[c], chapter, stage);
        }
        const double tenthStep = BossLife(list[c], chapter, 10) / BossLife(list[c], chapter, 9);
        // The floor of 1.05 asks for at least 5 percent more life even in a chapter whose other
        // steps are smaller.
        EXPECT_GE(tenthStep, std::max(1.05, biggestStep));
        // The quotient is 2 in chapter 3, where the doubling starts between these two stages, so
        // there the tenth stage's waves may fall to half of the ninth's. In other chapters it is 1
        // and they may not fall at all.
        EXPECT_GE(WaveLife(list[c], 10) * Doubling(chapter, 10) / Doubling(chapter, 9), WaveLife(list[c], 9));
    }
}

TEST_F(GrowthContentTest, UpgradeCostsAgreeWithTheCostSheetAndTheStoreCaps) {
    Read([&] { GrowthTables::ReadUpgradeCosts(SheetTable::Load(GrowthTables::UpgradeCostSheet), *store); });
    const UpgradeCostInfo& info = store->upgradeCostInfo;
    const SheetTable costs = SheetTable::Load("XL1_047.BoneUpgradeCost");

    // One row per upgrade, so the same checks run on all five. The vectors are references into the
    // store, which has to outlive the array; costColumn is the upgrade's column in the cost sheet.
    struct Upgrade {
        const char* name;
        int32_t maxLevel, storeCap;
        const std::vector<int32_t>& boundary;
        const std::vector<int32_t>& multiple;
        float factor;
        std::size_t costColumn;
    };
    const Upgrade upgrades[] = {
        {"attack", info.adMaxLevel, store->upgradeAttackDamageMax, info.adCostBoundary, info.adCostMultiple, 0.05f, 1},
        {"life", info.lifeMaxLevel, store->lifeMax, info.lifeCostBoundary, info.lifeCostMultiple, 0.05f, 2},
        {"attack speed", info.asMaxLevel, store->attackSpeedMax, info.asCostBoundary, info.asCostMultiple, 0.05f, 3},
        {"critical damage", info.crdMaxLevel, store->attackCriticalDamage_max, info.crdCostBoundary,
         info.crdCostMultiple, 0.1f, 4},
        {"critical chance", info.crpMaxLevel, store->attackCriticalPercentMax, info.crpCostBoundary,
         info.crpCostMultiple, 0.1f, 5},
    };
    for (const Upgrade& u : upgrades) {
        SCOPED_TRACE(u.name);
        EXPECT_EQ(u.maxLevel, u.storeCap);
        ASSERT_GE(u.boundary.size(), 2u);
        EXPECT_EQ(u.boundary.front(), 0);
        EXPECT_TRUE(std::is_sorted(u.boundary.begin(), u.boundary.end()));
        EXPECT_GE(u.boundary.back(), u.maxLevel);
        // Neighbouring boundaries enclose a bracket and each bracket has one multiple, so
        // boundaries 0, 100 and 300 would need two multiples.
        EXPECT_EQ(u.multiple.size(), u.boundary.size() - 1);
        // The sheet's first hundred levels are the first bracket's costs.
        ASSERT_EQ(u.boundary[1], 100);
        // Row 1 of the sheet holds level 0, hence level + 1. The sum is done in float like the
        // factor, since another precision could truncate to a different whole number. At level 0
        // an upgrade with factor 0.05 comes to 0.05, which truncates to 0 and is raised to the
        // minimum of 1. With a multiple of 10, level 9 would give (100 + 90) * 0.05 = 9.5, so 9.
        for (int32_t level = 0; level < 100; ++level) {
            const float a = static_cast<float>(level + 1);
            const float cost = (a * a + static_cast<float>(level * u.multiple[0])) * u.factor;
            EXPECT_EQ(costs.Row(level + 1).Long(u.costColumn), std::max<int64_t>(1, static_cast<int64_t>(cost)))
                << "level " << level;
        }
    }
    EXPECT_GT(info.adInterval, 0);
    EXPECT_GT(info.lifeInterval, 0);
    EXPECT_GT(info.asInterval, 0);
    EXPECT_GT(info.crdInterval, 0);
    EXPECT_GT(info.crpInterval, 0);
    EXPECT_GT(info.adPlusInterval, 0);
    EXPECT_GT(info.lifePlusInterval, 0);
}

// Parse reports through its callback, and the flag is read right after the call, so the callback
// must have run before Parse returns. The expected sizes are exact: a longer or shorter cost sheet
// needs new numbers here.
TEST_F(GrowthContentTest, TheBoneCostSheetGivesEveryLevelBelowTheCapsAPrice) {
    bool done = false;
    UpgradeCostData::Parse([&] { done = true; });
    ASSERT_TRUE(done) << TableStep::LastError();
    EXPECT_EQ(UpgradeCostData::atkList.size(), 15001u);
    EXPECT_EQ(UpgradeCostData::hpList.size(), 15001u);
    EXPECT_EQ(UpgradeCostData::atkSpeedList.size(), 4001u);
    EXPECT_EQ(UpgradeCostData::criticalDamageList.size(), 3001u);
    EXPECT_EQ(UpgradeCostData::criticalPercentList.size(), 2001u);
    EXPECT_EQ(UpgradeCostData::atkPlusList.size(), 100u);
    EXPECT_EQ(UpgradeCostData::hpPlusList.size(), 100u);
    // The first ten attack levels cost seconds of kills.
    const auto& attack = UpgradeCostData::atkList;
    // The int64_t start value makes the whole sum run in 64 bits.
    EXPECT_EQ(std::accumulate(attack.begin(), attack.begin() + 10, int64_t{0}), 29);
    EXPECT_EQ(attack[100], 526);
    EXPECT_TRUE(std::is_sorted(attack.begin(), attack.end()));
    // The fixture's TearDown does not cover this static table, so the test empties it itself.
    UpgradeCostData::ResetForTests();
}

TEST_F(GrowthContentTest, SynergiesGrowWithEveryRow) {
    Read([&] { GrowthTables::ReadSynergies(SheetTable::Load(GrowthTables::SynergySheet), *store); });
    for (const std::vector<float>* list :
         {&store->synergyInfo.activitySynergy, &store->synergyInfo.honestSynergy, &store->synergyInfo.wackySynergy}) {
        EXPECT_GE(list->size(), 2u);
        EXPECT_TRUE(std::is_sorted(list->begin(), list->end()));
        // The three lists must be equally long, measured against the activity list.
        EXPECT_EQ(list->size(), store->synergyInfo.activitySynergy.size());
    }
}

// Levels 1, 5 and 10 carry a text and are marked with reward type -1. The other levels carry an
// amount, kept as a string, which must parse to a number above 0.
TEST_F(GrowthContentTest, MateRescueRewardsCoverTheTenRelationshipLevels) {
    Read([&] { GrowthTables::ReadMateDungeonRewards(SheetTable::Load(GrowthTables::MateDungeonRewardSheet), *store); });
    const auto& list = store->mateDungeonRewardDataList;
    ASSERT_EQ(list.size(), 10u);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int32_t level = static_cast<int32_t>(i) + 1;
        SCOPED_TRACE("level " + std::to_string(level));
        EXPECT_EQ(list[i].level, level);
        const bool text = level == 1 || level == 5 || level == 10;
        if (text) {
            EXPECT_EQ(list[i].rewardType, -1);
            EXPECT_FALSE(list[i].rewardValue.empty());
        } else {
            EXPECT_TRUE(list[i].rewardType == 0 || list[i].rewardType == 1);
            EXPECT_GT(std::stoll(list[i].rewardValue), 0);
            EXPECT_GT(list[i].gradePer, 0);
        }
    }
}

// Two sheets are read because the time bonuses name puppies by index. Such an index must exist in
// the puppy table and also be in the puppy list of the current environment.
TEST_F(GrowthContentTest, AlchemySlotsGrantKnownGoodsAndOpenWithTheirUnlocks) {
    Read([&] { GrowthTables::ReadAlchemy(SheetTable::Load(GrowthTables::AlchemySheet), *store); });
    Read([&] { UnitTables::ReadPuppies(SheetTable::Load(UnitTables::PuppySheet), *store); });
    const auto& list = store->alchemyProductInfoList;
    ASSERT_EQ(list.size(), 5u);
    const std::set<int> puppies = Ids(store->puppyInfoList, [](const NewPuppyInfo& row) { return row.index; });
    const std::vector<int32_t>& shown = ENV::now().puppyList;
    // The slot cards open where the unlock table opens the slots.
    std::map<std::string, int> unlockStage;
    const SheetTable unlocks = SheetTable::Load("XL1_036.Unlock");
    unlocks.ForEachRow(SheetTable::Rows::UntilEmptyFirstCell, [&](const SheetRow& row) {
        // Stages run from 1 to 10, so chapter * 10 + stage keeps the playing order: 1-10 gives 20
        // and 2-1 gives 21.
        unlockStage[row.Text("type")] = row.Int("chapter") * 10 + row.Int("stage");
    });
    int previousOpen = 0;
    for (std::size_t slot = 0; slot < list.size(); ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const AlchemyProductInfo& row = list[slot];
        EXPECT_GT(row.totalMinute, 0);
        const std::size_t n = row.itemTypeList.size();
        // The four lists run in parallel, entry i of each describing one good, so the lengths must
        // agree before the loop below indexes them.
        ASSERT_EQ(row.itemIndex.size(), n);
        ASSERT_EQ(row.itemValue.size(), n);
        ASSERT_EQ(row.itemProbability.size(), n);
        EXPECT_FLOAT_EQ(std::accumulate(row.itemProbability.begin(), row.itemProbability.end(), 0.0f), 100.0f);
        for (std::size_t i = 0; i < n; ++i) {
            const int32_t type = row.itemTypeList[i], index = row.itemIndex[i];
            // Gold minutes, summon tickets of the kinds that have one, dungeon tickets and digs grant something.
            if (type == 6) {
                EXPECT_TRUE(index == 0 || index == 2 || index == 3) << "summon ticket " << index;
            } else if (type == 8) {
                EXPECT_TRUE(index >= 0 && index <= 3) << "dungeon ticket " << index;
            } else {
                EXPECT_TRUE(type == 0 || type == 10) << "type " << type;
            }
            EXPECT_GT(row.itemValue[i], 0);
        }
        for (const std::vector<int32_t>* bonus : {&row.timeBonusList_A, &row.timeBonusList_B, &row.timeBonusList_C}) {
            for (int32_t puppy : *bonus) {
                EXPECT_TRUE(puppies.contains(puppy)) << "puppy " << puppy;
                EXPECT_NE(std::find(shown.begin(), shown.end(), puppy), shown.end()) << "puppy " << puppy;
            }
        }
        // Each slot must open later than the one before it, and the first later than 0.
        const int open = row.openChapter * 10 + row.openStage;
        EXPECT_GT(open, previousOpen);
        // Slot 0 is looked up as alchemy1. A key without an unlock row reads as 0 here, which no
        // slot that passed the check above can equal.
        EXPECT_EQ(open, unlockStage["alchemy" + std::to_string(slot + 1)]);
        previousOpen = open;
    }
}

TEST_F(GrowthContentTest, OnePvpSeasonIsOverOneRunsAndOneIsToCome) {
    Read([&] { GrowthTables::ReadPvpSeasons(SheetTable::Load(GrowthTables::PvpSeasonSheet), *store); });
    const auto& list = store->pvpSeasonInfoList;
    ASSERT_GE(list.size(), 3u);
    // A fixed moment instead of the clock keeps the result the same on whatever day the test runs.
    const DateTime now(2026, 12, 30, 12);
    int over = 0, running = 0, coming = 0;
    for (const PvpSeasonInfo& season : list) {
        EXPECT_LT(season.startTime, season.endTime);
        EXPECT_EQ(season.seasonName, PvpSeason::Pinata);
        // Each comparison adds 0 or 1. They are strict, so a season that starts or ends exactly at
        // this moment counts in none of the three.
        over += season.endTime < now;
        running += season.startTime < now && now < season.endTime;
        coming += now < season.startTime;
    }
    EXPECT_EQ(over, 1);
    EXPECT_EQ(running, 1);
    EXPECT_EQ(coming, 1);
    EXPECT_EQ(list.back().endTime, DateTime::MaxValue());
}

// The current environment supplies the name of the purchase block entry. That entry must exist
// before at() reads it, because at() throws on a missing key.
TEST_F(GrowthContentTest, ServerSettingsLeavePurchasesOpenAndNameNoTesterKey) {
    const std::string block = ENV::now().iapBlock;
    ASSERT_FALSE(block.empty());
    ServerSetting::SetServerSetting();
    ASSERT_TRUE(ServerSetting::dic.contains(block));
    EXPECT_NE(ServerSetting::dic.at(block), "blockno1");
    EXPECT_FALSE(ServerSetting::dic.contains("cheatKey"));
}

TEST_F(GrowthContentTest, EveryItemKindOutsideTheUnitTablesHasItsTexts) {
    Read([&] { ItemInfoData::Read(SheetTable::Load(ItemInfoData::ItemInfoSheet)); });
    // Walks the enum by number up to BuffUnlimited, so a kind with a higher value is not visited.
    // Kinds that do not belong to the sheet must have no entry at all.
    for (int32_t value = 0; value <= static_cast<int32_t>(ItemInfoType::BuffUnlimited); ++value) {
        const auto type = static_cast<ItemInfoType>(value);
        SCOPED_TRACE(ItemInfoTypeName(type));
        const ItemInfoData* data = ItemInfoData::Find(type);
        if (!ItemInfoData::IsSheetType(type)) {
            EXPECT_EQ(data, nullptr);
            continue;
        }
        ASSERT_NE(data, nullptr);
        EXPECT_FALSE(data->titleEn.empty());
        EXPECT_FALSE(data->infoEn.empty());
    }
}

TEST_F(GrowthContentTest, TheBossDungeonSheetHasOneRowOfPositiveValues) {
    const SheetTable sheet = SheetTable::Load(DungeonBossTable::DungeonBossSheet);
    DungeonBossTable table;
    Read([&] { table.Read(sheet); });
    // The header counts as a row, so this is not the number of value rows.
    EXPECT_EQ(sheet.RowCount(), 3u);
    // A braced list needs a single element type, hence the casts of the whole-number fields to
    // float.
    for (float value : {float(table.baseAttackDamage), table.baseCriticalRate, table.baseCriticalDamage,
                        table.baseAttackSpeed, float(table.skillActiveCount), table.damageDelayCount, table.phasePer,
                        table.bossExpPer, table.bossGoldPer, table.bossPlayTime})
        EXPECT_GT(value, 0);
}
}  // namespace
