/*
 * Runs the SummonTables readers on sheets made from cells and checks what they put into a
 * DBManager: summon kinds, probability tables and collections. A probability table takes five
 * rows, one per grade, and its lists for level, grade, weight and ids run in parallel, so the same
 * index in each belongs to one row. Puppy, mate and equipment rates are filtered by allow-lists
 * from the caller, while skill rates are not. RateSheet and RateRow build most of the rate sheets,
 * and LoggedErrors collects the errors logged during a read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/tables/SummonTables.h"
#include "engine/core/Debug.h"
#include "tests/data/readers/SheetText.h"

namespace {
using Ids = std::vector<int32_t>;

// The errors logged while it lives.
class LoggedErrors {
public:
    LoggedErrors() {
        handler = Debug::AddHandler([this](const std::string& condition, const std::string&, LogType type) {
            if (type == LogType::Error) texts.push_back(condition);
        });
    }
    // The handler captures this, so it has to be removed before the object and its texts go away.
    ~LoggedErrors() { Debug::RemoveHandler(handler); }
    std::vector<std::string> texts;

private:
    int handler = 0;
};

// The columns in another order than the game's sheet, so only reads by header name find them.
const Cells RateHeader = {"Index", "Probability", "Note", "GradeIndex", "Level"};
// The arguments start with level and grade, but the cells follow RateHeader, with ids first and
// level last. Level and grade are both int, so swapping them would still compile.
Cells RateRow(int level, int grade, const std::string& probability, const std::string& ids) {
    return {ids, probability, "-", std::to_string(grade), std::to_string(level)};
}

// Five grade rows per level; level l has weight 10 * l + g for grade g and candidates l * 100 + g and 7.
std::vector<Cells> RateSheet(int levels, int extraRows) {
    std::vector<Cells> rows = {RateHeader};
    // Goes one level past the full ones to add the rows of an unfinished level: RateSheet(2, 2)
    // gives the header, ten rows of levels 1 and 2, and two rows of level 3. With extraRows at 0
    // the last pass breaks at once.
    for (int l = 1; l <= levels + 1; ++l) {
        for (int g = 0; g < 5; ++g) {
            if (l > levels && g >= extraRows) break;
            // Level 2, grade 3 becomes weight 23.5 and ids 203,7. Halves are exact in a float, so
            // the lists can be compared with plain equality.
            rows.push_back(RateRow(l, g, std::to_string(10 * l + g) + ".5", std::to_string(l * 100 + g) + ",7"));
        }
    }
    return rows;
}
}  // namespace

TEST(SummonTables, SummonKindsAreReadByHeaderName) {
    DBManager store;
    const Cells header = {"LevelRewardValue", "LevelRewardType",
                          "LevelTarget",      "DiamondBonusCount",
                          "DiamondCount",     "DiamondCost",
                          "AdCount",          "AdLimit",
                          "NameEn",           "Index"};
    const std::vector<Cells> rows = {
        header,
        {"0,10,20", "6,6,6", "0,100,300", "1,5", "10,30", "500,1500", "3", "5", "Puppy Summon", "0"},
        {"5", "6", "50", "0", "1", "100", "1", "2", "Skill Summon", "3"},
    };
    // A cell such as 0,10,20 becomes a list, and columns may differ in length: the diamond lists
    // of the first row have two entries, its level lists three.
    SummonTables::ReadSummonKinds(SheetOfCells(SummonTables::SummonKindSheet, rows), store);
    ASSERT_EQ(store.summonDataList.size(), 2u);
    const SummonData& s = store.summonDataList[0];
    EXPECT_EQ(s.index, 0);
    EXPECT_EQ(s.name, "Puppy Summon");
    EXPECT_EQ(s.adLimit, 5);
    EXPECT_EQ(s.adCount, 3);
    EXPECT_EQ(s.diamondCostList, (Ids{500, 1500}));
    EXPECT_EQ(s.diamondCountList, (Ids{10, 30}));
    EXPECT_EQ(s.diamondBonusCountList, (Ids{1, 5}));
    EXPECT_EQ(s.levelTargetList, (Ids{0, 100, 300}));
    EXPECT_EQ(s.levelRewardTypeList, (Ids{6, 6, 6}));
    EXPECT_EQ(s.levelRewardValueList, (Ids{0, 10, 20}));
    // The index comes from the cell and not from the row's place: the second row says 3.
    EXPECT_EQ(store.summonDataList[1].index, 3);
}

TEST(SummonTables, RatesFormOneTablePerFiveRowsAndDropTheRest) {
    struct Case {
        const char* sheet;
        std::function<void(const SheetTable&, DBManager&)> read;
        std::function<const std::vector<SummonProbabilityTable>&(const DBManager&)> tables;
    };
    // Candidates 100..104 and 7 on level 1; the allow-lists keep 7 and some of level 1's own ids.
    const Ids allow = {104, 7, 100, 202};
    // The getters spell out a reference return type, because a lambda with a plain auto return
    // would copy the vector and the reference passed on by std::function would outlive that copy.
    // The equipment case fills only the first allow-list, the one for weapons, and so looks only
    // at the weapon tables.
    const Case cases[] = {{SummonTables::PuppySummonSheet,
                           [&](const SheetTable& t, DBManager& s) { SummonTables::ReadPuppySummonRates(t, s, allow); },
                           [](const DBManager& s) -> const auto& {return s.puppySummonDataList;
}
}
, {SummonTables::MateSummonSheet,
   [&](const SheetTable& t, DBManager& s) { SummonTables::ReadMateSummonRates(t, s, allow); },
   [](const DBManager& s) -> const auto& {return s.mateSummonDataList;
}
}
, {SummonTables::EquipmentSummonSheet,
   [&](const SheetTable& t, DBManager& s) { SummonTables::ReadEquipmentSummonRates(t, s, allow, {}, {}); },
   [](const DBManager& s) -> const auto& {return s.weaponSummonDataList;
}
}
,
}
;
for (const Case& c : cases) {
    SCOPED_TRACE(c.sheet);
    // Each sheet gets a new store, so the table count starts from zero.
    DBManager store;
    // Twelve data rows: two levels and two rows of a third.
    c.read(SheetOfCells(c.sheet, RateSheet(2, 2)), store);
    const std::vector<SummonProbabilityTable>& tables = c.tables(store);
    // Twelve rows at five per table give two whole tables; the two rows of level 3 are dropped
    // without an exception.
    ASSERT_EQ(tables.size(), 2u);
    const SummonProbabilityTable& level2 = tables[1];
    EXPECT_EQ(level2.levelList, (Ids{2, 2, 2, 2, 2}));
    EXPECT_EQ(level2.gradeIndexList, (Ids{0, 1, 2, 3, 4}));
    EXPECT_EQ(level2.probabilityList, (std::vector<float>{20.5f, 21.5f, 22.5f, 23.5f, 24.5f}));
    EXPECT_EQ(tables[0].indexDoubleList[0], (Ids{100, 7}));
    // Grade 4 keeps only 7, in the cell's order; level 2's grade 2 keeps 202 and 7.
    EXPECT_EQ(tables[0].indexDoubleList[4], (Ids{104, 7}));
    EXPECT_EQ(tables[1].indexDoubleList[2], (Ids{202, 7}));
}
}

// A grade left without ids stays in the table with an empty list, so list position and grade index
// still agree, and its weight is set to 0.
TEST(SummonTables, AGradeWhoseIdsAreAllFilteredOutKeepsItsRowButLosesItsWeight) {
    // Has to exist before the read, since it sees only errors logged during its lifetime.
    LoggedErrors errors;
    DBManager store;
    std::vector<Cells> rows = {RateHeader};
    const char* cells[] = {"1,2,3", "9", "9,1", "3", "4"};
    // The weights are 0, 10, 20, 30 and 40. With only 1 and 3 allowed, grades 1 and 4 lose all
    // their ids, and grade 2 keeps 1 out of 9,1.
    for (int g = 0; g < 5; ++g) rows.push_back(RateRow(1, g, std::to_string(g * 10), cells[g]));
    SummonTables::ReadPuppySummonRates(SheetOfCells(SummonTables::PuppySummonSheet, rows), store, {1, 3});
    ASSERT_EQ(store.puppySummonDataList.size(), 1u);
    const SummonProbabilityTable& t = store.puppySummonDataList[0];
    EXPECT_EQ(t.indexDoubleList, (std::vector<Ids>{{1, 3}, {}, {1}, {3}, {}}));
    // Grade 0's zero is its own weight, 0 * 10, and logs nothing; the zeros of grades 1 and 4
    // replace 10 and 40.
    EXPECT_EQ(t.probabilityList, (std::vector<float>{0, 0, 20, 30, 0}));
    EXPECT_EQ(errors.texts, (std::vector<std::string>{"Summon grade without ids : level 1 / grade 1",
                                                      "Summon grade without ids : level 1 / grade 4"}));
}

TEST(SummonTables, OneEquipmentRowSplitsIntoThreeTablesByKind) {
    DBManager store;
    std::vector<Cells> rows = {RateHeader};
    for (int level = 1; level <= 2; ++level)
        for (int g = 0; g < 5; ++g) rows.push_back(RateRow(level, g, "20", "0,1,2,3,205"));
    // The allow-lists go in the order weapon, armor, accessory and share out the five ids of each
    // cell without overlap.
    SummonTables::ReadEquipmentSummonRates(SheetOfCells(SummonTables::EquipmentSummonSheet, rows), store, {0, 205},
                                           {1, 3}, {2});
    struct Case {
        const char* kind;
        const std::vector<SummonProbabilityTable>& tables;
        Ids ids;
    };
    const Case cases[] = {
        {"weapon", store.weaponSummonDataList, {0, 205}},
        {"armor", store.armorSummonDataList, {1, 3}},
        {"accessory", store.accessorySummonDataList, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_EQ(c.tables.size(), 2u);
        for (const SummonProbabilityTable& t : c.tables) {
            EXPECT_EQ(t.indexDoubleList, std::vector<Ids>(5, c.ids));
            // The weight is repeated in all three tables and not divided among them, so each has
            // 20 for each grade.
            EXPECT_EQ(t.probabilityList, std::vector<float>(5, 20.0f));
        }
        EXPECT_EQ(c.tables[1].levelList, (Ids{2, 2, 2, 2, 2}));
    }
}

TEST(SummonTables, SkillRatesAreReadByPositionUnfilteredPassingOverEmptyRows) {
    DBManager store;
    // None of these header names occurs in RateHeader, so the cells are found by position. The
    // blank row sits inside level 1: the two rows before it and the three after it still form one
    // table, and the lone row of level 2 is dropped. The puppy reader, by contrast, fails on a
    // blank row, as the last test shows.
    const std::vector<Cells> rows = {
        {"Lv", "G", "P", "Ids"},  {"1", "0", "70", "0,1"},  {"1", "1", "25", "100"},    {"", "", "", ""},
        {"1", "2", "4.5", "200"}, {"1", "3", "0.5", "300"}, {"1", "4", "0", "400,401"}, {"2", "0", "60", "5"},
    };
    SummonTables::ReadSkillSummonRates(SheetOfCells(SummonTables::SkillSummonSheet, rows), store);
    ASSERT_EQ(store.skillSummonDataList.size(), 1u);
    const SummonProbabilityTable& t = store.skillSummonDataList[0];
    EXPECT_EQ(t.gradeIndexList, (Ids{0, 1, 2, 3, 4}));
    // Grade 4 has weight 0 in the sheet itself, and its ids 400 and 401 are kept all the same.
    EXPECT_EQ(t.probabilityList, (std::vector<float>{70, 25, 4.5f, 0.5f, 0}));
    EXPECT_EQ(t.indexDoubleList, (std::vector<Ids>{{0, 1}, {100}, {200}, {300}, {400, 401}}));
}

TEST(SummonTables, CollectionsAndTheirMemberKinds) {
    const Cells header = {"ItemIndexList", "AbilityValuePer", "ItemTypeList", "AbilityValue",
                          "AbilityType",   "NameEn",          "Index"};
    const std::vector<Cells> rows = {header,
                                     {"0,100,2", "12.5", "0,1,2", "2.5", "4", "Gold Set", "0"},
                                     {"5", "10", "1", "3", "1", "Small Set", "1"}};
    struct Case {
        const char* sheet;
        std::function<void(const SheetTable&, DBManager&)> read;
        std::function<const std::vector<CollectionData>&(const DBManager&)> sets;
        // The expected itemTypeList, empty for the readers that leave it unset even though the
        // sheet has an ItemTypeList column.
        Ids types;
    };
    // The four readers share one signature and can be stored directly. The same rows go through
    // all of them, and only the equipment reader is expected to keep the types 0, 1, 2.
    const Case cases[] = {{SummonTables::PuppyCollectionSheet, SummonTables::ReadPuppyCollections,
                           [](const DBManager& s) -> const auto& {return s.puppyCollectionDataList;
}
, {}
}
, {SummonTables::MateCollectionSheet, SummonTables::ReadMateCollections,
   [](const DBManager& s) -> const auto& {return s.mateCollectionDataList;
}
, {}
}
, {SummonTables::EquipmentCollectionSheet, SummonTables::ReadEquipmentCollections,
   [](const DBManager& s) -> const auto& {return s.equipmentCollectionDataList;
}
, {
    0, 1, 2
}
}
, {SummonTables::SkillCollectionSheet, SummonTables::ReadSkillCollections,
   [](const DBManager& s) -> const auto& {return s.skillCollectionDataList;
}
, {}
}
,
}
;
for (const Case& c : cases) {
    SCOPED_TRACE(c.sheet);
    DBManager store;
    c.read(SheetOfCells(c.sheet, rows), store);
    const std::vector<CollectionData>& sets = c.sets(store);
    ASSERT_EQ(sets.size(), 2u);
    const CollectionData& set = sets[0];
    EXPECT_EQ(set.index, 0);
    EXPECT_EQ(set.collectionName, "Gold Set");
    EXPECT_EQ(set.abilityType, 4);
    // The two ability values differ, so swapped columns would show, and both are exact in binary,
    // so EXPECT_EQ is enough for floats.
    EXPECT_EQ(set.abilityValue, 2.5f);
    EXPECT_EQ(set.abilityValuePer, 12.5f);
    EXPECT_EQ(set.itemIndexList, (Ids{0, 100, 2}));
    EXPECT_EQ(set.itemTypeList, c.types);
    EXPECT_EQ(sets[1].collectionName, "Small Set");
}
}

TEST(SummonTables, BadCellsStopTheReaderAndLeaveTheStoreAsItWas) {
    // Starts as the header and five rows of level 1. The blank row goes in at index 3, after two
    // good rows, and has the full width, so its cells are empty and not absent.
    std::vector<Cells> rates = RateSheet(1, 0);
    // A blank row between data rows is no end of the sheet.
    rates.insert(rates.begin() + 3, Cells(RateHeader.size(), ""));
    const Cells header = {"Index", "NameEn", "AbilityType", "AbilityValue", "AbilityValuePer", "ItemIndexList"};
    struct Case {
        const char* what;
        std::function<void(DBManager&)> read;
        std::string error;
    };
    const Case cases[] = {
        {"a blank row between rows",
         [&](DBManager& s) {
             // All cells of the blank row are empty, so the column named in the error is the first
             // one that failed to convert: Level, column 4.
             SummonTables::ReadPuppySummonRates(SheetOfCells(SummonTables::PuppySummonSheet, rates), s, {7});
         },
         "XL1_018.PuppySummon, row 3, column 4 (Level): \"\" is not an integer"},
        {"a member list without a number",
         [&](DBManager& s) {
             // The shared header has no ItemTypeList, yet the mate reader gets as far as the empty
             // cell in row 2, so it does not ask for that column.
             SummonTables::ReadMateCollections(
                 SheetOfCells(SummonTables::MateCollectionSheet,
                              {header, {"0", "A", "0", "1", "1", "1"}, {"1", "B", "0", "1", "1", ""}}),
                 s);
         },
         "XL1_005.MateCollection, row 2, column 5 (ItemIndexList): \"\" is not a comma list of integers"},
        {"the equipment sheet needs its member kinds",
         [&](DBManager& s) {
             // The same header stops the equipment reader, and the message has no row number
             // because the header row is what lacks the column.
             SummonTables::ReadEquipmentCollections(
                 SheetOfCells(SummonTables::EquipmentCollectionSheet, {header, {"0", "A", "0", "1", "1", "1"}}), s);
         },
         "XL1_006.EquipmentCollection: the header row has no column \"ItemTypeList\""},
    };
    for (const Case& c : cases) {
        DBManager store;
        EXPECT_EQ(ErrorOf([&] { c.read(store); }), c.error) << c.what;
        // The store is new for each case, so three empty lists mean that even the good rows before
        // the bad cell were not kept.
        EXPECT_TRUE(store.puppySummonDataList.empty() && store.mateCollectionDataList.empty() &&
                    store.equipmentCollectionDataList.empty())
            << c.what;
    }
}
