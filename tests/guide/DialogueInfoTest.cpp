/*
 * Feeds small sheets, built as text, to DialogueInfo::Read and checks what Lines gives back for a
 * mate index. One test goes the longer way instead, putting the sheet into ExcelReader and letting
 * ParseData fetch it. The parsed lines and the reader's data are static, so the fixture clears
 * both after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ExcelReader.h"
#include "data/tables/SheetTable.h"
#include "guide/DialogueInfo.h"

namespace {
// Ends each cell with a tab, the last one too, and each row with a vertical tab: {"a", "b"}
// becomes a, tab, b, tab, vertical tab.
std::string SheetText(const std::vector<std::vector<std::string>>& rows) {
    std::string text;
    for (const auto& row : rows) {
        for (const std::string& cell : row) text += cell + '\t';
        text += '\v';
    }
    return text;
}

const std::vector<std::string> Header = {"idx", "mateidx", "puppyidx", "speech", "scriptEn", "scriptKo"};

std::vector<std::string> Idx(const std::vector<DialogueInfo>& lines) {
    std::vector<std::string> ids;
    for (const DialogueInfo& line : lines) ids.push_back(line.idx);
    return ids;
}

class DialogueInfoTest : public testing::Test {
protected:
    void TearDown() override {
        DialogueInfo::ResetForTests();
        ExcelReader::ResetForTests();
    }
};
}  // namespace

TEST_F(DialogueInfoTest, LinesKeepTheirMateAndSheetOrderAndOnlyMarkedRowsCount) {
    // The columns are found by name, in any order; the first of two same-named columns counts.
    DialogueInfo::Read(SheetTable::FromText(
        DialogueInfo::Sheet, SheetText({{"speech", "idx", "mateidx", "puppyidx", "scriptEn", "scriptKo", "idx"},
                                        {"mate", "MD_1", "4", "0", "Hello", "ko", "x"},
                                        {"notes about the lines below"},
                                        {"puppy", "MD_2", "9", "1", "Hi", "ko", "x"},
                                        {"puppy", "MD_3", "4", "0", "Bye", "ko", "x"},
                                        {"mate", "header copy", "x", "x", "x", "x", "x"}})));
    // MD_2 sits between these two in the sheet but belongs to mate 9. The "header copy" row has x
    // where numbers belong and still doesn't make the read throw, so it is skipped before its
    // cells are parsed.
    EXPECT_EQ(Idx(DialogueInfo::Lines(4)), (std::vector<std::string>{"MD_1", "MD_3"}));
    EXPECT_EQ(Idx(DialogueInfo::Lines(9)), (std::vector<std::string>{"MD_2"}));
    EXPECT_TRUE(DialogueInfo::Lines(5).empty());
    const DialogueInfo& line = DialogueInfo::Lines(9).front();
    EXPECT_EQ(line.puppyidx, 1);
    EXPECT_EQ(line.speech, "puppy");
    EXPECT_EQ(line.scriptEn, "Hi");
    EXPECT_EQ(line.scriptKo, "ko");
}

TEST_F(DialogueInfoTest, AMarkedRowThatIsShortOrNotANumberRefusesTheSheet) {
    // A good sheet goes in first, so that a refused one has something it could spoil.
    DialogueInfo::Read(
        SheetTable::FromText(DialogueInfo::Sheet, SheetText({Header, {"MD_1", "4", "0", "mate", "Hello", "ko"}})));
    // In order: a row one cell short of its header, a word as mateidx, a fraction as puppyidx, and
    // a header without scriptKo.
    const std::vector<std::vector<std::string>> bad[] = {
        {Header, {"MD_2", "4", "0", "mate", "Hello"}},
        {Header, {"MD_2", "four", "0", "mate", "Hello", "ko"}},
        {Header, {"MD_2", "4", "0.5", "mate", "Hello", "ko"}},
        {{"idx", "mateidx", "puppyidx", "speech", "scriptEn"}, {"MD_2", "4", "0", "mate", "Hello"}},
    };
    for (const auto& rows : bad) {
        EXPECT_THROW(DialogueInfo::Read(SheetTable::FromText(DialogueInfo::Sheet, SheetText(rows))), SheetError);
        EXPECT_EQ(Idx(DialogueInfo::Lines(4)), (std::vector<std::string>{"MD_1"})) << "kept as it was";
    }
}

TEST_F(DialogueInfoTest, TheSheetIsReadOnceARun) {
    // ParseData takes no text of its own, so the sheet has to be stored under its name before the
    // first call.
    ExcelReader::SetData({{DialogueInfo::Sheet, SheetText({Header, {"MD_1", "4", "0", "mate", "Hello", "ko"}})}});
    DialogueInfo::ParseData();
    DialogueInfo::ParseData();
    EXPECT_EQ(DialogueInfo::Lines(4).size(), 1U) << "a second overlay adds no second copy";
}
