/*
 * Loads the upgrade table from sheet text and checks which rows it keeps, how a lookup treats
 * levels outside the table, and what a bad sheet does. Cells end with a tab and rows with a
 * vertical tab. A good sheet runs the completion callback, while a bad one reports to the failure
 * handler and leaves the earlier table in place. The table, the reader's data and the handler are
 * static, so they are reset around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ExcelReader.h"
#include "data/tables/TableStep.h"
#include "minigames/WalkUpgradeData.h"

namespace {
class WalkUpgradeDataTest : public testing::Test {
protected:
    void SetUp() override {
        WalkUpgradeData::ResetForTests();
        ExcelReader::ResetForTests();
        TableStep::SetFailureHandler([this](const std::string& error, TableStep::Action) { failures.push_back(error); });
    }
    void TearDown() override {
        // The handler holds a pointer to this fixture, so it must be gone before the fixture is
        // destroyed.
        TableStep::SetFailureHandler({});
        ExcelReader::ResetForTests();
        WalkUpgradeData::ResetForTests();
    }
    static bool Load(const std::string& text) {
        ExcelReader::SetData({{WalkUpgradeData::Sheet, text}});
        // Captured by reference, so true means that the callback ran before LoadData returned.
        bool done = false;
        WalkUpgradeData::LoadData([&] { done = true; });
        return done;
    }

    std::vector<std::string> failures;
};

TEST_F(WalkUpgradeDataTest, ReadsByHeaderUntilAnEmptyFirstCellAndTheFirstRowOfALevelWins) {
    // The header repeats "price": its first column is read. Level 4 comes twice; a row after the empty one is
    // not read.
    ASSERT_TRUE(Load("isMax\tlevel\tnowValue\tnextValue\tprice\tprice\t\v"
                     "false\t1\t1.0\t1.1\t5000\t9\t\v"
                     "FALSE\t4\t1.3\t1.4\t53200\t9\t\v"
                     "True\t4\t9.9\t9.9\t1\t9\t\v"
                     "TRUE\t10\t1.9\t1.9\t0\t9\t\v"
                     "\t\t\t\t\t\t\v"
                     "false\t5\t1.4\t1.5\t1\t9\t\v"));
    EXPECT_TRUE(failures.empty());
    // Levels 1, 4 and 10: the second row for 4 is dropped and 5 is never reached.
    ASSERT_EQ(WalkUpgradeData::dic.size(), 3u);
    struct Case {
        int asked, level;
        float now, next;
        int price;
        bool isMax;
    };
    // A level below the table gets the first row and one above it the last: 0 finds 1 and 12 finds
    // 10. A gap inside the range, such as 5, is not filled from its neighbours.
    const Case cases[] = {
        {1, 1, 1.0f, 1.1f, 5000, false}, {0, 1, 1.0f, 1.1f, 5000, false}, {4, 4, 1.3f, 1.4f, 53200, false},
        {10, 10, 1.9f, 1.9f, 0, true},   {12, 10, 1.9f, 1.9f, 0, true},
    };
    for (const Case& c : cases) {
        const WalkUpgradeData* row = WalkUpgradeData::Find(c.asked);
        ASSERT_NE(row, nullptr) << c.asked;
        EXPECT_EQ(row->level, c.level) << c.asked;
        EXPECT_FLOAT_EQ(row->nowValue, c.now) << c.asked;
        EXPECT_FLOAT_EQ(row->nextValue, c.next) << c.asked;
        EXPECT_EQ(row->price, c.price) << c.asked;
        EXPECT_EQ(row->isMax, c.isMax) << c.asked;
    }
    EXPECT_EQ(WalkUpgradeData::Find(5), nullptr) << "the level after the empty row";
}

TEST_F(WalkUpgradeDataTest, ABadSheetFailsTheStepAndKeepsTheTable) {
    ASSERT_TRUE(Load("level\tnowValue\tnextValue\tprice\tisMax\t\v1\t1.0\t1.1\t5000\tfalse\t\v"));
    // In turn: a decimal comma, a flag that is neither true nor false, a missing column and a row
    // that ends early. All use level 2, so a table that still holds only level 1 was left
    // untouched.
    const std::string bad[] = {
        "level\tnowValue\tnextValue\tprice\tisMax\t\v2\t1,5\t1.6\t10\tfalse\t\v",
        "level\tnowValue\tnextValue\tprice\tisMax\t\v2\t1.5\t1.6\t10\tyes\t\v",
        "level\tnowValue\tnextValue\tprice\t\v2\t1.5\t1.6\t10\t\v",
        "level\tnowValue\tnextValue\tprice\tisMax\t\v2\t1.5\t\v",
    };
    for (const std::string& text : bad) {
        failures.clear();
        EXPECT_FALSE(Load(text)) << text;
        EXPECT_EQ(failures.size(), 1u) << text;
        EXPECT_EQ(WalkUpgradeData::dic.size(), 1u) << text;
        EXPECT_NE(WalkUpgradeData::Find(1), nullptr) << text;
    }
    failures.clear();
    ExcelReader::SetData({});
    bool done = false;
    // Called directly because Load would put a sheet back into the reader.
    WalkUpgradeData::LoadData([&] { done = true; });
    EXPECT_FALSE(done) << "a missing sheet fails too";
    EXPECT_EQ(failures.size(), 1u);
}
}  // namespace
