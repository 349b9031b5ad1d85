/*
 * Tests the tables that DBManager holds: the parsing of the level sheet, the conversion between
 * ids and list positions, the place where each grade starts in a list, and which store is the
 * current one. ServerManager::ParseLevelData takes its text from ExcelReader and fills the current
 * DBManager without being handed it, so a test creates its store before it calls this. The last
 * test covers how a newer store takes over from an older one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ExcelLoadScene.h"
#include "tests/data/tables/TranslationFixture.h"

namespace {
class DBManagerTable : public TranslationFixture {};
}  // namespace

TEST_F(DBManagerTable, TheLevelTableIsColumnOneOfTheDataRows) {
    DBManager store;
    // The header row, the row with one cell and the empty rows add nothing, yet they do not make
    // the call fail. Three values are left, and the position in exp is the level minus one.
    EXPECT_TRUE(
        store.DB_Insert_level_info({"Level\tExp\t", "1\t18\t", "2\t34.5\t", "lonely", "3\t1E+20\t", "\t\t", ""}));
    EXPECT_EQ(store.exp, (std::vector<double>{18, 34.5, 1e20}));
}

// One bad row rejects the whole table: the 18 of the row before it is not kept. "3,5" with a comma
// does not count as a number, and the row named in the log counts the header as row 0.
TEST_F(DBManagerTable, ALevelRowWithoutANumberAddsNothingAndIsNamed) {
    DBManager store;
    EXPECT_FALSE(store.DB_Insert_level_info({"Level\tExp\t", "1\t18\t", "2\t3,5\t"}));
    EXPECT_TRUE(store.exp.empty());
    EXPECT_TRUE(Logged(LogType::Error, "row 2"));
}

TEST_F(DBManagerTable, TheLevelSheetIsSplitOnVerticalTabsWithOrWithoutCarriageReturns) {
    DBManager store;
    ExcelReader::SetData({{ServerManager::LevelSheet, "Level\tExp\t\r\v1\t10\t\r\v2\t20\t\v3\t30\t\v"}});
    EXPECT_TRUE(ServerManager::ParseLevelData());
    EXPECT_EQ(store.exp, (std::vector<double>{10, 20, 30}));

    ExcelReader::ResetForTests();
    EXPECT_FALSE(ServerManager::ParseLevelData()) << "no level sheet";
    EXPECT_TRUE(Logged(LogType::Error, ServerManager::LevelSheet));
}

TEST_F(DBManagerTable, TheBuiltContentHasThreeHundredLevelsThatGrow) {
    DBManager store;
    ASSERT_TRUE(ExcelLoadScene::LoadFile({}));
    ASSERT_TRUE(ServerManager::ParseLevelData());
    ASSERT_EQ(store.exp.size(), 300u);
    // The first level has nothing before it to compare with, so the loop starts at position 1,
    // which is level 2; hence the added 1 in the message.
    for (std::size_t level = 1; level < store.exp.size(); ++level)
        EXPECT_GT(store.exp[level], store.exp[level - 1]) << "level " << level + 1;
}

// The two directions fail differently. Looking up an unknown id returns the id itself, so 5 gives
// 5 and the result alone does not tell whether a row was found. The reverse lookup returns -1 for
// a position outside the list, such as 3 with three units, and for a kind that has no list.
TEST_F(DBManagerTable, ConvertsIdsToPositionsAndBack) {
    DBManager store;
    store.puppyInfoList = {{100, 0}, {101, 1}, {100, 2}};
    store.skillDataList = {{7}, {3}};
    store.weaponList = {{10}, {11}};
    store.armorList = {{20}};
    store.accessoryList = {{30}, {31}, {32}};
    struct Case {
        const char* what;
        int got, expected;
    };
    // The lookups run while this array is being built, so the lists above must be filled before
    // it.
    const Case cases[] = {
        {"unit: first row with the id", store.GetConvertUnitIndex(100), 0},
        {"unit: no row keeps the id", store.GetConvertUnitIndex(5), 5},
        {"skill", store.GetConvertSkillIndex(3), 1},
        {"skill: no row", store.GetConvertSkillIndex(99), 99},
        {"weapon", store.GetConvertEquipmentIndex(EQUIPMENT_TYPE::WEAPON, 11), 1},
        {"armor", store.GetConvertEquipmentIndex(EQUIPMENT_TYPE::ARMOR, 20), 0},
        {"accessory", store.GetConvertEquipmentIndex(EQUIPMENT_TYPE::ACCESSORY, 32), 2},
        {"equipment: an id of another kind", store.GetConvertEquipmentIndex(EQUIPMENT_TYPE::ARMOR, 11), 11},
        {"equipment: no kind", store.GetConvertEquipmentIndex(EQUIPMENT_TYPE::NONE, 30), 30},
        {"equipment over a list", DBManager::GetConvertEquipmentIndex(store.accessoryList, 31), 1},
        {"reverse unit", store.GetReverseConvertUnitIndex(1), 101},
        {"reverse unit: -1 stays", store.GetReverseConvertUnitIndex(-1), -1},
        {"reverse unit: past the list", store.GetReverseConvertUnitIndex(3), -1},
        {"reverse weapon", store.GetReverseConvertEquipmentIndex(0, EQUIPMENT_TYPE::WEAPON), 10},
        {"reverse accessory", store.GetReverseConvertEquipmentIndex(2, EQUIPMENT_TYPE::ACCESSORY), 32},
        {"reverse armor: -1 stays", store.GetReverseConvertEquipmentIndex(-1, EQUIPMENT_TYPE::ARMOR), -1},
        {"reverse: no kind", store.GetReverseConvertEquipmentIndex(0, EQUIPMENT_TYPE::NONE), -1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST_F(DBManagerTable, GradeCountsGiveWhereEachGradeStartsAndHowManyItHas) {
    // Rows grouped by grade, lowest first, as the sheets list them: 3 of grade 0, none of 1, 2 of grade 2, 1 of 4.
    DBManager::GradeCounts counts{};
    // The count of a grade is kept one position after the grade, so the three rows of grade 0 are
    // at position 1.
    for (int grade : {0, 0, 0, 2, 2, 4}) DBManager::CountGrade(counts, grade);
    DBManager::CountGrade(counts, 5);
    DBManager::CountGrade(counts, -1);
    EXPECT_EQ(counts, (DBManager::GradeCounts{0, 3, 0, 2, 0, 1})) << "position 0 stays 0; other grades are not counted";
    struct Case {
        int grade, first;
    };
    // A grade starts where the counts up to its own position add up to: grade 3 gives 0 + 3 + 0 +
    // 2 = 5. A grade without rows gets the start of the next one, as 1 and 2 both give 3. Grades
    // outside 0 to 4 give -1.
    const Case cases[] = {{0, 0}, {1, 3}, {2, 3}, {3, 5}, {4, 5}, {5, -1}, {-1, -1}};
    for (const Case& c : cases) EXPECT_EQ(DBManager::FirstOfGrade(counts, c.grade), c.first) << c.grade;
}

TEST_F(DBManagerTable, AStoreOnTheLoadingObjectLoadsTheBuiltInTextOutlivesTheSceneAndReplacesAnOlderOne) {
    SceneManager::Register("GameScene", [](Scene&) {});
    GameObject& first = GameObject::Create("DBManager");
    DBManager& older = first.AddComponent<DBManager>();
    // No step has run yet, so the component loads its text while it is being added.
    EXPECT_TRUE(Logged(LogType::Log, "DB START"));
    EXPECT_NE(DBManager::textdata.find("System Message"), std::string::npos);
    ASSERT_TRUE(SceneManager::LoadScene("GameScene"));
    EXPECT_EQ(DBManager::Instance(), &older) << "kept across scene loads";

    DBManager& newer = GameObject::Create("DBManager").AddComponent<DBManager>();
    EXPECT_EQ(DBManager::Instance(), &newer);
    EXPECT_TRUE(first.IsDestroyed());
    // The older object is already marked as destroyed; this step lets its removal finish, which
    // must not clear Instance.
    Engine::Step(1.0 / 60);
    EXPECT_EQ(DBManager::Instance(), &newer) << "the older one's end leaves the newer in place";
}
