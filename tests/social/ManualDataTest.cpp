/*
 * Checks how the manual's sheet text becomes lists of steps grouped by type. Read fills the static
 * dic from a parsed table, finding columns by header name, while SetData is the start step that
 * takes the sheet from ExcelReader and either calls its callback or reports to the TableStep
 * failure handler. The static data is cleared after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ExcelReader.h"
#include "data/tables/SheetTable.h"
#include "data/tables/TableStep.h"
#include "social/ManualData.h"

namespace {
// Rows end with VT, cells with TAB, as the sheet store holds them.
std::string Sheet(const std::vector<std::vector<std::string>>& rows) {
    // The last cell of a row gets its tab too: rows {a, b} and {c} become a TAB b TAB VT c TAB VT.
    std::string text;
    for (const auto& row : rows) {
        for (const std::string& cell : row) text += cell + '\t';
        text += '\v';
    }
    return text;
}

class ManualDataTest : public testing::Test {
protected:
    void TearDown() override {
        // A test's handler captures its local variables by reference, so it must not stay
        // installed once the test has ended.
        TableStep::SetFailureHandler({});
        ExcelReader::SetData({});
        ManualData::ResetForTests();
    }
};

// The row for main.top.b stops after two cells and is skipped whole, so main keeps t0 and t2 and
// its three lists stay aligned. The shop row between them starts its own entry without splitting
// main.
TEST_F(ManualDataTest, RowsGoToTheirTypeByHeaderNameAndShortRowsAreSkipped) {
    // The columns stand in another order, "title" twice: the first one counts.
    ManualData::Read(SheetTable::FromText(ManualData::Sheet, Sheet({{"target", "type", "content", "title", "title"},
                                                                    {"main.top.a", "main", "c0", "t0", "x"},
                                                                    {"main.top.b", "main"},
                                                                    {"main.top.e", "shop", "c1", "t1", "x"},
                                                                    {"main.top.c", "main", "c2", "t2", "x"}})));
    ASSERT_EQ(ManualData::dic.size(), 2u);
    const ManualData& main = ManualData::dic.at("main");
    EXPECT_EQ(main.type, "main");
    EXPECT_EQ(main.title, (std::vector<std::string>{"t0", "t2"}));
    EXPECT_EQ(main.content, (std::vector<std::string>{"c0", "c2"}));
    EXPECT_EQ(main.taget, (std::vector<std::string>{"main.top.a", "main.top.c"}));
    EXPECT_EQ(main.Count(), 2u);
    EXPECT_EQ(ManualData::dic.at("shop").Count(), 1u);

    // Lists of 3, 2 and 3 entries count as 2, so any index below Count is valid in all three.
    ManualData uneven;
    uneven.title = {"a", "b", "c"};
    uneven.content = {"a", "b"};
    uneven.taget = {"a", "b", "c"};
    EXPECT_EQ(uneven.Count(), 2u) << "the shortest list";
}

TEST_F(ManualDataTest, TheStartStepSucceedsWithoutTheSheetAndFailsOnAMissingHeader) {
    std::string failure;
    TableStep::SetFailureHandler([&](const std::string& error, TableStep::Action) { failure = error; });
    int done = 0;
    // A sheet that is not there is no failure: the callback runs and dic stays empty.
    ManualData::SetData([&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(ManualData::dic.empty());

    ExcelReader::SetData({{ManualData::Sheet, Sheet({{"type", "title", "content"}, {"main", "t", "c"}})}});
    ManualData::SetData([&] { ++done; });
    // The second call fails on its header, so the callback is not run again and the count stays at
    // 1. The message has to name the missing column.
    EXPECT_EQ(done, 1);
    EXPECT_NE(failure.find("target"), std::string::npos) << failure;
}
}  // namespace
