/*
 * Checks the readers that turn growth sheets into entries of the store or of the static
 * MonsterStatInfo::list. The tests build small sheets with SheetOfLines or SheetTable::FromText,
 * run a reader and compare the fields it filled. Several put something in the destination first,
 * since some readers replace what is there and others append, and a mix-up would double or lose
 * rows on a second read. Errors are compared as whole messages, with the table and, for a bad
 * cell, its row and column.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "data/MonsterStatInfo.h"
#include "data/tables/GrowthTables.h"
#include "tests/data/readers/SheetText.h"

namespace {
// The monster list is static and would carry rows from one test into the next, so it is reset on
// both sides; the store is new for each test because gtest builds a new fixture object each time.
class GrowthTablesTest : public testing::Test {
protected:
    void SetUp() override { MonsterStatInfo::ResetForTests(); }
    void TearDown() override { MonsterStatInfo::ResetForTests(); }

    std::unique_ptr<DBManager> store = std::make_unique<DBManager>();
};

using Ints = std::vector<int32_t>;
using Floats = std::vector<float>;

// Row 2 has a blank first cell and is still read, so a blank there does not end this sheet; row 3
// adds only 300 to adCostBoundary. The level caps of 1 and the intervals of 9 in row 2 must be
// ignored, as single values come from row 1 alone.
TEST_F(GrowthTablesTest, UpgradeCostsTakeSingleValuesFromRowOneAndBracketsFromEveryRow) {
    // Columns deliberately out of the field order, so a value read from its neighbour's column shows.
    const SheetTable sheet = SheetOfLines(
        GrowthTables::UpgradeCostSheet,
        {"CrpCostBoundary\tAdCostBoundary\tAdCostMultiple\tCrpCostMultiple\tCrdCostMultiple\tLifeCostMultiple\t"
         "AsCostMultiple\tCrdCostBoundary\tLifeCostBoundary\tAsCostBoundary\tAdMaxLevel\tCrdMaxLevel\tLifeMaxLevel\t"
         "AsMaxLevel\tCrpMaxLevel\tAdInterval\tCrdInterval\tLifeInterval\tAsInterval\tCrpInterval\tAdPlusMaxLevel\t"
         "LifePlusMaxLevel\tAdPlusInterval\tLifePlusInterval",
         "0\t0\t5\t6\t7\t8\t9\t1\t2\t3\t15000\t3000\t14000\t4000\t2000\t1.5\t0.1\t2.5\t0.005\t0.05\t900\t800\t0.25\t0."
         "75",
         "\t100\t150\t\t70\t80\t90\t101\t102\t103\t1\t1\t1\t1\t1\t9\t9\t9\t9\t9\t1\t1\t9\t9",
         "\t300\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t"});
    store->upgradeCostInfo.adCostBoundary = {42};
    GrowthTables::ReadUpgradeCosts(sheet, *store);
    const UpgradeCostInfo& info = store->upgradeCostInfo;

    struct Single {
        const char* field;
        float value, expected;
    };
    const Single singles[] = {
        {"adMaxLevel", float(info.adMaxLevel), 15000},
        {"crdMaxLevel", float(info.crdMaxLevel), 3000},
        {"lifeMaxLevel", float(info.lifeMaxLevel), 14000},
        {"asMaxLevel", float(info.asMaxLevel), 4000},
        {"crpMaxLevel", float(info.crpMaxLevel), 2000},
        {"adInterval", info.adInterval, 1.5f},
        {"crdInterval", info.crdInterval, 0.1f},
        {"lifeInterval", info.lifeInterval, 2.5f},
        {"asInterval", info.asInterval, 0.005f},
        {"crpInterval", info.crpInterval, 0.05f},
        {"adPlusMaxLevel", float(info.adPlusMaxLevel), 900},
        {"lifePlusMaxLevel", float(info.lifePlusMaxLevel), 800},
        {"adPlusInterval", info.adPlusInterval, 0.25f},
        {"lifePlusInterval", info.lifePlusInterval, 0.75f},
    };
    for (const Single& s : singles) EXPECT_FLOAT_EQ(s.value, s.expected) << s.field;

    struct List {
        const char* field;
        const Ints& value;
        Ints expected;
    };
    const List lists[] = {
        // The list read before is replaced, not extended; the shorter critical-chance list gets no padding.
        {"adCostBoundary", info.adCostBoundary, {0, 100, 300}}, {"crpCostBoundary", info.crpCostBoundary, {0}},
        {"crdCostBoundary", info.crdCostBoundary, {1, 101}},    {"lifeCostBoundary", info.lifeCostBoundary, {2, 102}},
        {"asCostBoundary", info.asCostBoundary, {3, 103}},      {"adCostMultiple", info.adCostMultiple, {5, 150}},
        {"crpCostMultiple", info.crpCostMultiple, {6}},         {"crdCostMultiple", info.crdCostMultiple, {7, 70}},
        {"lifeCostMultiple", info.lifeCostMultiple, {8, 80}},   {"asCostMultiple", info.asCostMultiple, {9, 90}},
    };
    for (const List& l : lists) EXPECT_EQ(l.value, l.expected) << l.field;
}

TEST_F(GrowthTablesTest, SynergiesAppendOneEntryPerPersonalityAndRow) {
    // The personality columns stand in the reverse of the order checked below, so a reader going
    // by that order would swap Wacky and Activity.
    const SheetTable sheet = SheetOfLines(GrowthTables::SynergySheet,
                                          {"Level\tWacky\tHonest\tActivity", "1\t3\t2\t1", "2\t30.5\t20.5\t10.5"});
    // This 99 is gone after the read: the list is refilled from the sheet, one entry per row, not
    // added to what was there.
    store->synergyInfo.honestSynergy = {99};
    GrowthTables::ReadSynergies(sheet, *store);
    EXPECT_EQ(store->synergyInfo.activitySynergy, (Floats{1, 10.5f}));
    EXPECT_EQ(store->synergyInfo.honestSynergy, (Floats{2, 20.5f}));
    EXPECT_EQ(store->synergyInfo.wackySynergy, (Floats{3, 30.5f}));
}

TEST_F(GrowthTablesTest, MonsterStatsReadTenStageRatesInStageOrderAndAppend) {
    // StageRate10 stands before StageRate1, so a header lookup by prefix would take the wrong column.
    std::string header = "Chapter\tChapterRate\tStageRate10";
    for (int s = 1; s <= 9; ++s) header += "\tStageRate" + std::to_string(s);
    header += "\tBossLifeRate\tAttackDamageBase\tBossAttackRate";
    // Each stage cell of row 1 holds its own stage number, so the expected 1 to 10 proves both the
    // lookup and the order. The row of nines with a blank chapter ends the sheet, and chapter 3
    // below it is not read.
    const SheetTable sheet =
        SheetOfLines(GrowthTables::MonsterStatSheet,
                     {header, "1\t2.5\t10\t1\t2\t3\t4\t5\t6\t7\t8\t9\t12\t3\t4.5",
                      "\t9\t9\t9\t9\t9\t9\t9\t9\t9\t9\t9\t9\t9\t9", "3\t9\t9\t9\t9\t9\t9\t9\t9\t9\t9\t9\t9\t9\t9"});
    // Stays at index 0, so the row read from the sheet lands at index 1.
    MonsterStatInfo::list.push_back(MonsterStatInfo{});
    GrowthTables::ReadMonsterStats(sheet);

    // Kept what was there, then stopped at the row with the empty first cell.
    ASSERT_EQ(MonsterStatInfo::list.size(), 2u);
    const MonsterStatInfo& row = MonsterStatInfo::list[1];
    EXPECT_FLOAT_EQ(row.chapterRate, 2.5f);
    EXPECT_EQ(row.stageRate, (Floats{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_FLOAT_EQ(row.attackDamageBase, 3);
    EXPECT_FLOAT_EQ(row.bossAttackDamageRate, 4.5f);
    EXPECT_FLOAT_EQ(row.bossLifeRate, 12);
}

TEST_F(GrowthTablesTest, FiftyChapterRowsGiveFiftyRowsInChapterOrder) {
    std::string text = "Chapter\tChapterRate";
    for (int s = 1; s <= 10; ++s) text += "\tStageRate" + std::to_string(s);
    text += "\tAttackDamageBase\tBossAttackRate\tBossLifeRate\t\v";
    for (int chapter = 1; chapter <= 50; ++chapter) {
        // Chapter and chapter rate both hold the chapter number, so a row skipped or out of order
        // shows in chapterRate.
        text += std::to_string(chapter) + "\t" + std::to_string(chapter) + "\t";
        // Ten stage rates plus the three base and boss columns make 13 cells; with another count
        // the rows would no longer line up with the header.
        for (int cell = 0; cell < 13; ++cell) text += "1\t";
        text += "\v";
    }
    GrowthTables::ReadMonsterStats(SheetTable::FromText(GrowthTables::MonsterStatSheet, text));
    ASSERT_EQ(MonsterStatInfo::list.size(), 50u);
    for (std::size_t k = 0; k < 50; ++k) EXPECT_FLOAT_EQ(MonsterStatInfo::list[k].chapterRate, float(k + 1));
}

TEST_F(GrowthTablesTest, MateDungeonRewardsKeepTheValueAsTextAndAppend) {
    // The reward value must stay text: it may be a sentence, and 01000 would lose its leading zero
    // as a number. The row of blanks ends the reading, so level 3 is not read.
    const SheetTable sheet = SheetOfLines(GrowthTables::MateDungeonRewardSheet,
                                          {"GradePer\tRewardValue\tRewardType\tLevel", "0\tThe mate joins you\t-1\t1",
                                           "0.5\t01000\t0\t2", "\t\t\t", "0.1\t50\t1\t3"});
    store->mateDungeonRewardDataList.push_back({7, 1, "7", 0});
    GrowthTables::ReadMateDungeonRewards(sheet, *store);

    const auto& list = store->mateDungeonRewardDataList;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].level, 7);
    EXPECT_EQ(list[1].rewardValue, "The mate joins you");
    EXPECT_EQ(list[1].rewardType, -1);
    EXPECT_EQ(list[2].level, 2);
    EXPECT_EQ(list[2].rewardType, 0);
    EXPECT_EQ(list[2].rewardValue, "01000");
    EXPECT_FLOAT_EQ(list[2].gradePer, 0.5f);
}

TEST_F(GrowthTablesTest, AlchemyReadsColumnsByPosition) {
    // The header names are not what the reader goes by: they are shuffled here.
    const SheetTable sheet = SheetOfLines(
        GrowthTables::AlchemySheet,
        {"OpenStage\tOpenChapter\tC\tB\tA\tChance\tValue\tIndex\tType\tMinute\tSlot",
         "0\t60\t0,6,8\t-1,0,3\t30,2,1\t50,30.5,19.5\t1,2\t3\t4,5,100\t1\t5", "\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1"});
    // Four old entries and one row read leave a size of 1: this reader replaces the list.
    store->alchemyProductInfoList.resize(4);
    GrowthTables::ReadAlchemy(sheet, *store);

    // Column 1 gives totalMinute, columns 2 to 8 the comma-separated lists, 9 and 10 the opening
    // chapter and stage. A lone 3 still becomes a list of one. The second row has a blank first
    // cell and ends the reading.
    ASSERT_EQ(store->alchemyProductInfoList.size(), 1u);
    const AlchemyProductInfo& info = store->alchemyProductInfoList[0];
    EXPECT_EQ(info.totalMinute, 60);
    EXPECT_EQ(info.itemTypeList, (Ints{0, 6, 8}));
    EXPECT_EQ(info.itemIndex, (Ints{-1, 0, 3}));
    EXPECT_EQ(info.itemValue, (Ints{30, 2, 1}));
    EXPECT_EQ(info.itemProbability, (Floats{50, 30.5f, 19.5f}));
    EXPECT_EQ(info.timeBonusList_A, (Ints{1, 2}));
    EXPECT_EQ(info.timeBonusList_B, (Ints{3}));
    EXPECT_EQ(info.timeBonusList_C, (Ints{4, 5, 100}));
    EXPECT_EQ(info.openChapter, 1);
    EXPECT_EQ(info.openStage, 5);
}

TEST_F(GrowthTablesTest, PvpSeasonDatesInTheAcceptedFormsAndAnOpenEnd) {
    struct Case {
        std::string cell;
        DateTime expected;
    };
    // Missing seconds or a missing time count as zero, spaces around the text are ignored, a slash
    // date may start with the year or with the month, and 7 PM becomes 19.
    const Case cases[] = {
        {"2026-12-30", DateTime(2026, 12, 30)},
        {"2026-12-30 08:05:09", DateTime(2026, 12, 30, 8, 5, 9)},
        {"2026-1-2 8:05", DateTime(2026, 1, 2, 8, 5)},
        {" 2026/12/30 23:59:59 ", DateTime(2026, 12, 30, 23, 59, 59)},
        {"12/30/2026", DateTime(2026, 12, 30)},
        {"12/30/2026 7:00:00", DateTime(2026, 12, 30, 7)},
        {"12/30/2026 7:00:00 PM", DateTime(2026, 12, 30, 19)},
        {"2026-12-30T10:20:30", DateTime(2026, 12, 30, 10, 20, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        const SheetTable sheet = SheetOfLines(GrowthTables::PvpSeasonSheet,
                                              {"StartTime\tEndTime\tSeasonName", c.cell + "\t" + c.cell + "\tPinata"});
        GrowthTables::ReadPvpSeasons(sheet, *store);
        // Still 1 on every pass, so each read replaces the list of the pass before.
        ASSERT_EQ(store->pvpSeasonInfoList.size(), 1u);
        EXPECT_EQ(store->pvpSeasonInfoList[0].startTime, c.expected);
        EXPECT_EQ(store->pvpSeasonInfoList[0].endTime, c.expected);
    }

    // A blank EndTime means no end and is stored as DateTime::MaxValue(), whereas a blank
    // StartTime ends the sheet, so the 2027 season is not read. None is a valid season name.
    const SheetTable sheet =
        SheetOfLines(GrowthTables::PvpSeasonSheet, {"StartTime\tEndTime\tSeasonName", "2026-01-01\t2026-03-31\tPinata",
                                                    "2026-04-01\t\tNone", "\t\tPinata", "2027-01-01\t\tPinata"});
    GrowthTables::ReadPvpSeasons(sheet, *store);
    const auto& list = store->pvpSeasonInfoList;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].seasonName, PvpSeason::Pinata);
    EXPECT_EQ(list[0].endTime, DateTime(2026, 3, 31));
    EXPECT_EQ(list[1].seasonName, PvpSeason::None);
    EXPECT_EQ(list[1].endTime, DateTime::MaxValue());
}

TEST_F(GrowthTablesTest, BadCellsStopTheReaderWithTheirPlace) {
    struct Case {
        std::function<void()> read;
        std::string error;
    };
    // The header is row 0 and columns count from 0, so the first data row is row 1. February 30
    // fails because the day must exist, pinata because season names are case-sensitive, and a
    // missing column is reported without a row, since it belongs to the header.
    const Case cases[] = {
        {[&] {
             GrowthTables::ReadPvpSeasons(
                 SheetOfLines(GrowthTables::PvpSeasonSheet, {"StartTime\tEndTime\tSeasonName", "2026-02-30\t\tPinata"}),
                 *store);
         },
         "XL1_051.PvpSeason, row 1, column 0 (StartTime): \"2026-02-30\" is not a date and time"},
        {[&] {
             GrowthTables::ReadPvpSeasons(
                 SheetOfLines(GrowthTables::PvpSeasonSheet, {"StartTime\tEndTime\tSeasonName", "2026-02-01\t\tpinata"}),
                 *store);
         },
         "XL1_051.PvpSeason, row 1, column 2 (SeasonName): \"pinata\" is not a PvP season"},
        {[&] {
             GrowthTables::ReadSynergies(
                 SheetOfLines(GrowthTables::SynergySheet, {"Level\tActivity\tHonest", "1\t1\t1"}), *store);
         },
         "XL1_032.Synergy: the header row has no column \"Wacky\""},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.read), c.error);
}
}  // namespace
