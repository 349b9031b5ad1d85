/*
 * Checks the bad word filter from the search itself up to the gate that chat text passes. The
 * first tests build an AhoCorasickTree straight from word lists; ReadWords is then tested on raw
 * sheet text, and the last two run Parse, which joins both into the static tree behind Check. As
 * that tree, the sheet data and the failure handler are static, the fixture puts them back after
 * each test.
 */
#include "social/BadWord.h"

#include <gtest/gtest.h>

#include "data/ExcelReader.h"
#include "data/tables/TableStep.h"

namespace {
struct Case {
    std::vector<std::string> words;
    std::string text;
    bool refused;
};

TEST(BadWordTest, RefusesATextHoldingAnyWordAnywhere) {
    // Matching is exact in case and spacing. In "abc" the word "abcd" stays unfinished, but its
    // node also ends "bc", so the text is refused. In "aaab" the third a must fall back to "aa"
    // rather than to the start, or "aab" would be missed.
    const Case cases[] = {
        {{"idiot"}, "you idiot!", true},
        {{"idiot"}, "xxidiotxx", true},
        {{"idiot"}, "idio t", false},
        {{"idiot"}, "IDIOT", false},
        {{"Idiot"}, "idiot", false},
        {{"abcd", "bc"}, "abc", true},
        {{"abcd", "bc"}, "abd", false},
        {{"she", "he", "hers"}, "ushers", true},
        {{"aab"}, "aaab", true},
        {{"바보"}, "너는 바보야", true},
        {{"바보"}, "바", false},
        {{"a b"}, "a  b", false},
        {{}, "anything", false},
        {{"x"}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const BadWord::AhoCorasickTree tree(c.words);
        EXPECT_EQ(tree.Contains(c.text) != nullptr, c.refused);
    }
}

TEST(BadWordTest, ShorterWordsInsideLongerOnesAreInheritedAndFoundInOrder) {
    const BadWord::AhoCorasickTree tree({"abcd", "bc", "c", "bc"});
    const std::vector<std::string>* first = tree.Contains("xabcd");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(*first, (std::vector<std::string>{"bc", "c"})) << "the node for abc inherits bc and c, once each";
    // Hits come in order of where they end, longer first, and repeats are kept: c gives "bc" and
    // "c", d gives "abcd", and the second c gives "bc" and "c" again.
    EXPECT_EQ(tree.FindAll("abcd bc"), (std::vector<std::string>{"bc", "c", "abcd", "bc", "c"}));
    // Contains would find "bc" here; ContainsThatStart gives up at the first character that has no
    // edge.
    EXPECT_EQ(tree.ContainsThatStart("zbc"), nullptr) << "z has no edge even from the root";
    EXPECT_NE(tree.ContainsThatStart("abc"), nullptr);
}

// A tab followed by a vertical tab ends a row, and a tab alone parts two cells, which are joined:
// "dumb" and "dog" become "dumbdog".
TEST(BadWordTest, SheetRowsAreWordsWithTheHeaderAndWithoutEmptyRows) {
    EXPECT_EQ(BadWord::ReadWords("BadWordList\t\vidiot\t\v\t\vdumb\tdog\t\v"),
              (std::vector<std::string>{"BadWordList", "idiot", "dumbdog"}));
    EXPECT_TRUE(BadWord::ReadWords("").empty());
}

class BadWordSheetTest : public testing::Test {
protected:
    void SetUp() override {
        TableStep::SetFailureHandler([this](const std::string& error, TableStep::Action) { failure = error; });
    }
    void TearDown() override {
        // The handler captures this fixture, so it must be gone before the fixture is.
        TableStep::SetFailureHandler({});
        ExcelReader::SetData({});
        BadWord::ResetForTests();
    }
    std::string failure;
};

TEST_F(BadWordSheetTest, TheStartStepBuildsTheGateFromTheSheet) {
    // Check answers true for a text that may pass, the reverse of refused in the table above.
    EXPECT_TRUE(BadWord::Check("idiot")) << "nothing is known to be bad before the sheet";
    ExcelReader::SetData({{BadWord::SheetName, "BadWordList\t\vidiot\t\v"}});
    int done = 0;
    BadWord::Parse([&done] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(failure.empty()) << failure;
    EXPECT_FALSE(BadWord::Check("my BadWordList")) << "the header row is a word too";
    EXPECT_FALSE(BadWord::Check("an idiot"));
    EXPECT_TRUE(BadWord::Check("a friend"));
}

TEST_F(BadWordSheetTest, AMissingSheetFailsTheStepAndKeepsItWaiting) {
    ExcelReader::SetData({});
    int done = 0;
    BadWord::Parse([&done] { ++done; });
    EXPECT_EQ(done, 0);
    EXPECT_NE(failure.find(BadWord::SheetName), std::string::npos) << failure;
    EXPECT_EQ(BadWord::tree, nullptr);
}
}  // namespace
