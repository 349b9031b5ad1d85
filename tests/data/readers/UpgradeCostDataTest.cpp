/*
 * Runs UpgradeCostData::Parse on tab-separated sheets given to ExcelReader and checks the static
 * cost lists it fills. Main costs come from the sheet's rows and go on by a formula up to a
 * maximum, while plus costs end with the rows. Failures reach a TableStep handler, where the
 * fixture stores the message and the retry action, so a test can supply other data and then call
 * the retry. All this state is static, so it is reset both before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "data/DBManager.h"
#include "data/ExcelReader.h"
#include "data/UpgradeCostData.h"
#include "data/tables/TableStep.h"
#include "engine/core/Debug.h"

namespace {
// Each cell ends with a tab and each row with a vertical tab, so rows can be appended to one
// another without a separator.
constexpr const char* Header = "Level\tAtk\tHp\tAtkSpeed\tCriticalDamage\tCriticalPercent\tAtkPlus\tHpPlus\t\v";

// Row L of the sheet: every main cost L + 1, the plus costs L + 0.5.
std::string Row(int level) {
    // Row(3) has level 3, five main costs of "4" and two plus costs of "3.5".
    const std::string cost = std::to_string(level + 1);
    const std::string plus = std::to_string(level) + ".5";
    return std::to_string(level) + "\t" + cost + "\t" + cost + "\t" + cost + "\t" + cost + "\t" + cost + "\t" + plus +
           "\t" + plus + "\t\v";
}

// Levels run from 0 to rows - 1. The tail is appended unchanged, which lets a test put a malformed
// row behind good ones.
std::string Sheet(int rows, const std::string& tail = "") {
    std::string text = Header;
    for (int level = 0; level < rows; ++level) text += Row(level);
    return text + tail;
}

class UpgradeCostDataTest : public testing::Test {
protected:
    void SetUp() override {
        Debug::SetConsole(false);
        ExcelReader::ResetForTests();
        UpgradeCostData::ResetForTests();
        TableStep::SetFailureHandler([this](const std::string& error, TableStep::Action again) {
            failures.push_back(error);
            retry = std::move(again);
        });
    }
    void TearDown() override {
        // The handler captures this fixture, so it must be gone before the fixture is destroyed.
        TableStep::SetFailureHandler({});
        UpgradeCostData::ResetForTests();
        ExcelReader::ResetForTests();
        Debug::ResetForTests();
    }

    void Parse() {
        UpgradeCostData::Parse([this] { ++successes; });
    }

    // Parse takes no store as an argument, yet the maximums set on this object limit its lists, as
    // RowsStopAtTheStoresMaximum shows.
    std::unique_ptr<DBManager> store = std::make_unique<DBManager>();
    std::vector<std::string> failures;
    TableStep::Action retry;
    int successes = 0;
};
}  // namespace

TEST_F(UpgradeCostDataTest, AHundredRowsGoOnByThePowerRuleToEachUpgradesMaximum) {
    ExcelReader::SetData({{UpgradeCostData::SheetName, Sheet(100)}});
    Parse();
    ASSERT_EQ(successes, 1);
    struct Case {
        const char* name;
        const std::vector<int64_t>& list;
        std::size_t count;
        int64_t level100;
    };
    // Levels start at 0 and the maximum is included, so each count is one above it. For attack,
    // 100 sheet rows and levels 100 to 15000, which are 14901 entries, make 15001.
    const Case cases[] = {
        {"attack", UpgradeCostData::atkList, 15001, 526},
        {"life", UpgradeCostData::hpList, 15001, 526},
        {"attack speed", UpgradeCostData::atkSpeedList, 4001, 536},
        {"critical damage", UpgradeCostData::criticalDamageList, 3001, 1051},
        {"critical percent", UpgradeCostData::criticalPercentList, 2001, 1051},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.list.size(), c.count);
        // Entries 0 to 99 come from the sheet as level + 1. Entry 100 is the first by the formula:
        // for attack, 1^1.7 + 525 = 526.
        EXPECT_EQ(c.list[0], 1);
        EXPECT_EQ(c.list[99], 100);
        EXPECT_EQ(c.list[100], c.level100);
    }
    // trunc(2^1.7) + 525.
    EXPECT_EQ(UpgradeCostData::atkList[101], 528);
    // The formula does not extend the plus costs, so 100 rows give 100 entries.
    EXPECT_EQ(UpgradeCostData::atkPlusList.size(), 100u);
    EXPECT_EQ(UpgradeCostData::hpPlusList.size(), 100u);
}

// Truncation goes toward zero: 12.9 becomes 12 and -3.7 becomes -3, where rounding down would give
// -4. The row for level 3 lies behind the empty one and is ignored.
TEST_F(UpgradeCostDataTest, PlusCostsTruncateAndAnEmptyFirstCellEndsTheSheet) {
    ExcelReader::SetData(
        {{UpgradeCostData::SheetName, std::string(Header) + "0\t1\t1\t1\t1\t1\t12.9\t7.99\t\v" +
                                          "1\t2\t2\t2\t2\t2\t-3.7\t8\t\v" + "\t\t\t\t\t\t\t\t\v" + Row(3)}});
    Parse();
    ASSERT_EQ(successes, 1);
    EXPECT_EQ(UpgradeCostData::atkPlusList, (std::vector<int64_t>{12, -3}));
    EXPECT_EQ(UpgradeCostData::hpPlusList, (std::vector<int64_t>{7, 8}));
    // Two sheet rows, then levels 100 to the maximum.
    EXPECT_EQ(UpgradeCostData::atkList.size(), 2u + 14901u);
    EXPECT_EQ(UpgradeCostData::atkList[1], 2);
    // The formula starts at level 100 however few rows there were, so its first value lands at
    // index 2 here. With a short sheet, the index is no longer the level.
    EXPECT_EQ(UpgradeCostData::atkList[2], 526);
}

// The sheet's rows are cut off too: a maximum of 50 keeps levels 0 to 49, and no formula part
// follows. Attack plus keeps all 100 rows, so each list has its own limit.
TEST_F(UpgradeCostDataTest, RowsStopAtTheStoresMaximum) {
    store->attackCriticalPercentMax = 50;
    store->lifePlusMax = 3;
    ExcelReader::SetData({{UpgradeCostData::SheetName, Sheet(100)}});
    Parse();
    EXPECT_EQ(UpgradeCostData::criticalPercentList.size(), 50u);
    EXPECT_EQ(UpgradeCostData::hpPlusList.size(), 3u);
    EXPECT_EQ(UpgradeCostData::atkPlusList.size(), 100u);
}

TEST_F(UpgradeCostDataTest, ABadOrMissingSheetKeepsNothingAndItsRetryFillsOnce) {
    Parse();
    EXPECT_EQ(successes, 0);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find(UpgradeCostData::SheetName), std::string::npos) << failures[0];

    // The bad word stands in the Hp column of the row after 100 good ones. The attack list must
    // still be empty afterwards, so a failed read leaves no partial result.
    ExcelReader::SetData({{UpgradeCostData::SheetName, Sheet(100, "100\t1\tmany\t1\t1\t1\t1\t1\t\v")}});
    retry();
    EXPECT_EQ(successes, 0);
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[1].find(UpgradeCostData::SheetName), std::string::npos) << failures[1];
    EXPECT_TRUE(UpgradeCostData::atkList.empty());

    ExcelReader::SetData({{UpgradeCostData::SheetName, Sheet(100)}});
    retry();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(UpgradeCostData::atkList.size(), 15001u);
    // A second read replaces the lists.
    Parse();
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(UpgradeCostData::atkList.size(), 15001u);
    EXPECT_EQ(UpgradeCostData::hpPlusList.size(), 100u);
}
