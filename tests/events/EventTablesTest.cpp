/*
 * Checks how the roulette, lucky box and playtime tables are read from sheet text, and how a
 * weighted draw picks a row. Sheet() builds the text, SheetTable::FromText makes a named table of
 * it, and each class's Read fills its static lists. Those lists outlive a test, so TearDown resets
 * all three and each test starts with empty tables. A bad sheet is expected to throw SheetError.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/SheetTable.h"
#include "engine/random/Random.h"
#include "events/LuckyBoxData.h"
#include "events/PlayTimeProductData.h"
#include "events/RulletChanceData.h"

namespace {
// Sheet text as the sheet store holds it: cells end with TAB, rows with VT.
std::string Sheet(const std::vector<std::vector<std::string>>& rows) {
    std::string text;
    for (const auto& row : rows) {
        // The tab ends each cell, the last one included, rather than standing between cells: a row
        // of a and b becomes a, TAB, b, TAB, VT.
        for (const std::string& cell : row) text += cell + '\t';
        text += '\v';
    }
    return text;
}

class EventTablesTest : public testing::Test {
protected:
    void TearDown() override {
        RulletChanceData::ResetForTests();
        LuckyBoxData::ResetForTests();
        PlayTimeProductData::ResetForTests();
    }
};

// Columns are found by header, decimals read with a point, and short rows are passed over.
TEST_F(EventTablesTest, RowsAreReadByHeaderWithPointDecimals) {
    RulletChanceData::Read(SheetTable::FromText(
        "XL1_056.RulletChance",
        Sheet({{"angle", "idx", "rewardname", "chance", "rewardtype", "equiptype", "index", "value"},
               {"36.5", "RUL_001", "Bones", "12.5", "0", "-1", "0", "200000"},
               {"1", "2", "3"},
               {"72", "RUL_002", "Ticket", "0.5", "6", "-1", "3", "3"}})));
    // Three rows went in below the header; the one with three cells out of eight is dropped
    // without an error.
    ASSERT_EQ(RulletChanceData::list.size(), 2u);
    const RulletChanceData& first = RulletChanceData::list[0];
    EXPECT_EQ(first.idx, "RUL_001");
    EXPECT_EQ(first.rewardname, "Bones");
    EXPECT_FLOAT_EQ(first.chance, 12.5f);
    EXPECT_FLOAT_EQ(first.angle, 36.5f);
    EXPECT_EQ(first.value, 200000);
    // The weights are kept in a list of their own, in the same order as the rows.
    EXPECT_EQ(RulletChanceData::chanceList, (std::vector<float>{12.5f, 0.5f}));

    LuckyBoxData::Read(SheetTable::FromText("XL1_054.LuckyBoxChance",
                                            Sheet({{"value", "idx", "chance", "rewardtype", "equiptype", "index"},
                                                   {"5", "LB_001", "3", "22", "-1", "0"}})));
    ASSERT_EQ(LuckyBoxData::rewardList.size(), 1u);
    // The field rewardytpe is filled from the rewardtype column.
    EXPECT_EQ(LuckyBoxData::rewardList[0].rewardytpe, 22);
    EXPECT_EQ(LuckyBoxData::rewardList[0].value, 5);

    PlayTimeProductData::Read(SheetTable::FromText(
        "XL1_039.PlayTimeProductData",
        Sheet({{"rewardValue", "rewardType", "type", "idx"}, {"5000000000", "0", "0", "0"}, {"5", "6", "3", "1"}})));
    ASSERT_EQ(PlayTimeProductData::list.size(), 2u);
    // Five billion does not fit in 32 bits, so this field has to stay 64 bits wide.
    EXPECT_EQ(PlayTimeProductData::list[0].rewardValue, 5000000000);
    EXPECT_EQ(PlayTimeProductData::list[1].type, 3);
}

// A sheet that does not read fails whole: the rows read before stay, none of the bad sheet's join them.
TEST_F(EventTablesTest, ABadSheetFailsAndKeepsTheRowsReadBefore) {
    const std::vector<std::string> header = {"idx", "chance", "rewardtype", "equiptype", "index", "value"};
    // The id LB differs from the ids used in the bad sheets, so the checks can tell the kept row
    // from a new one.
    LuckyBoxData::Read(
        SheetTable::FromText("XL1_054.LuckyBoxChance", Sheet({header, {"LB", "1", "0", "-1", "0", "1"}})));
    // The faults are a word, a negative number and a nan as the weight, then a word as the reward
    // type. The nan needs a check of its own, since common number parsers accept it.
    const std::vector<std::vector<std::string>> bad = {
        {"LB_002", "ten", "0", "-1", "0", "1"},
        {"LB_002", "-1", "0", "-1", "0", "1"},
        {"LB_002", "nan", "0", "-1", "0", "1"},
        {"LB_002", "1", "gold", "-1", "0", "1"},
    };
    for (const auto& row : bad) {
        SCOPED_TRACE(row[1] + " " + row[2]);
        // The bad row follows a valid one. A reader that stored rows as it went would leave LB_001
        // behind, so the whole sheet must be read before the list changes.
        EXPECT_THROW(LuckyBoxData::Read(SheetTable::FromText(
                         "XL1_054.LuckyBoxChance", Sheet({header, {"LB_001", "2", "0", "-1", "0", "1"}, row}))),
                     SheetError);
        EXPECT_EQ(LuckyBoxData::rewardList.size(), 1u);
        EXPECT_EQ(LuckyBoxData::rewardList[0].idx, "LB");
    }
    // This header is good enough for the lucky box, and there are no data rows, so the missing
    // columns alone must cause the error.
    EXPECT_THROW(RulletChanceData::Read(SheetTable::FromText("XL1_056.RulletChance", Sheet({header}))), SheetError)
        << "the roulette needs its name and angle columns";
    EXPECT_THROW(PlayTimeProductData::Read(
                     SheetTable::FromText("XL1_039.PlayTimeProductData",
                                          Sheet({{"idx", "type", "rewardType", "rewardValue"}, {"0", "0", "0", "x"}}))),
                 SheetError);
}

// A draw follows the weights; a row of weight 0 is never drawn, and an empty table draws nothing.
TEST_F(EventTablesTest, ADrawFollowsTheWeights) {
    // Nothing has been read yet, so the caller gets null and has to check for it.
    EXPECT_EQ(LuckyBoxData::GetRandomData(), nullptr);
    LuckyBoxData::Read(SheetTable::FromText("XL1_054.LuckyBoxChance",
                                            Sheet({{"idx", "chance", "rewardtype", "equiptype", "index", "value"},
                                                   {"A", "75", "0", "-1", "0", "1"},
                                                   {"never", "0", "0", "-1", "0", "1"},
                                                   {"B", "25", "0", "-1", "0", "1"}})));
    // The weights 75, 0 and 25 add up to 100. A value of 0.74 falls at 74, inside A, and 0.76 at
    // 76, inside B. The two ends matter most: 0 must give the first row, and 1 must still give B
    // instead of running past the last row.
    const std::pair<float, const char*> cases[] = {{0.0f, "A"}, {0.74f, "A"}, {0.76f, "B"}, {1.0f, "B"}};
    for (const auto& [value, idx] : cases) {
        Random::SetNextValuesForTests({value});
        const LuckyBoxData* row = LuckyBoxData::GetRandomData();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->idx, idx) << value;
    }
    // The generator is shared, so it is seeded again after the fixed values.
    Random::InitState(3);
}
}  // namespace
