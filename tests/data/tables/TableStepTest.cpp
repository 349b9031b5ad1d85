#include "data/tables/SheetTable.h"
#include "data/tables/TableStep.h"
#include "tests/data/tables/TableSourceFixture.h"

namespace {
constexpr const char* Sheet = "XL1_030.MonsterStat";

// A reader of one integer column, enough to show what the step does with what the sheet holds.
int readValue = 0;
void ReadFirstValue() {
    const SheetTable sheet = SheetTable::Load(Sheet);
    readValue = sheet.Row(1).Int(1);
}

class TableStepTest : public TableSourceFixture {};

TEST_F(TableStepTest, ABadSheetShowsTheNetworkMessageAndTheButtonTriesAgain) {
    struct Case {
        std::map<std::string, std::string> store;
        std::string error;
    };
    const Case cases[] = {
        {{}, "the table set has no sheet XL1_030.MonsterStat"},
        {{{Sheet, "Chapter\tRate\t\v1\tfast\t\v"}},
         "XL1_030.MonsterStat, row 1, column 1 (Rate): \"fast\" is not an integer"},
        {{{Sheet, "Chapter\tRate\t\v1\t\v"}},
         "XL1_030.MonsterStat, row 1, column 1 (Rate): the row is short (1 cells)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        ExcelReader::ResetForTests();
        ExcelReader::SetData(c.store);
        box->gameObject().SetActive(false);
        int done = 0;
        EXPECT_FALSE(TableStep::Run(ReadFirstValue, [&] { ++done; }));
        EXPECT_EQ(TableStep::LastError(), c.error);
        EXPECT_EQ(done, 0);
        ASSERT_TRUE(StepUntil([this] { return MessageShown(); }));

        // The sheet is mended (a new table set); the button runs the step again and it goes on.
        ExcelReader::ResetForTests();
        ExcelReader::SetData({{Sheet, "Chapter\tRate\t\v1\t7\t\v"}});
        ASSERT_TRUE(ClickMessageButton());
        EXPECT_EQ(done, 1);
        EXPECT_EQ(readValue, 7);
        EXPECT_TRUE(TableStep::LastError().empty());
    }
}
}  // namespace
