/*
 * Checks that the texts which the sheets use as translation keys can be found and formatted in the
 * other languages. The fixture reads the translation sheet once per test and indexes its rows by
 * English text and by number. One test walks the listed key columns and looks their cells up by
 * text; the other looks up the package texts, which are stored as row numbers. A cell must go
 * through the same line break conversion as in the game before its lookup, or the keys would not
 * match.
 */
#include <regex>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "backend/ServerManager.h"
#include "data/TranslateData.h"
#include "tests/content/ContentFixture.h"

// The sheet texts that the screens look up as translation keys: each has its row in the translation sheet, in
// every language, with the same {n} placeholders as the English text so that formatting fills them all.
namespace {

// One text column to check. A sheet with several such columns has an entry for each of them, and a
// new key column is covered only once it is listed below.
struct KeyColumn {
    const char* sheet;
    const char* header;
};

// clang-format off
const KeyColumn KeyColumns[] = {
    {"XL1_001.Tutorial", "TutorialName"},        {"XL1_001.Tutorial", "TutorialInfo"},
    {"XL1_004.PuppyCollection", "NameEn"},       {"XL1_005.MateCollection", "NameEn"},
    {"XL1_006.EquipmentCollection", "NameEn"},   {"XL1_007.SkillCollection", "NameEn"},
    {"XL1_011.Weapon", "EquipmentName"},         {"XL1_012.Armor", "EquipmentName"},
    {"XL1_013.Accessory", "EquipmentName"},      {"XL1_017.BuddyDungeonReward", "RewardValue"},
    {"XL1_022.Product", "NameEn"},               {"XL1_023.Package", "NameEn"},
    {"XL1_025.SummonProduct", "NameEn"},         {"XL1_026.PassQuestData", "Description"},
    {"XL1_027.DailyQuest", "Name"},              {"XL1_029.RepeatQuest", "Name"},
    {"XL1_045.WeeklyQuest", "Name"},             {"XL1_049.TutorialList", "Title"},
    {"XL1_055.TipText", "Text"},                 {"XL1_065.StartMissionTitle", "Title"},
    {"XL1_036.Unlock", "desEn"},                 {"XL1_037.MateDescription", "scriptEn"},
    {"XL1_044.ItemInfo", "name"},                {"XL1_044.ItemInfo", "info"},
    {"XL1_053.PvpItemList", "name"},             {"XL1_053.PvpItemList", "description"},
    {"XL1_062.Relic", "Name"},                   {"XL1_057.Manual", "title"},
    {"XL1_057.Manual", "content"},
};
// clang-format on

std::vector<std::string> SplitRows(const std::string& text) {
    std::vector<std::string> rows;
    std::size_t start = 0;
    // Resumes one character after each row end, so the separator itself is not part of a row.
    for (std::size_t end = text.find(ExcelReader::RowEnd); end != std::string::npos;
         start = end + 1, end = text.find(ExcelReader::RowEnd, start))
        rows.push_back(text.substr(start, end - start));
    // The rest after the last row end is kept as a row, so a text that ends with a row end yields
    // an empty last row, and an empty text yields one empty row.
    rows.push_back(text.substr(start));
    return rows;
}

// Sheets write a line break as backslash and n; their readers turn it into one before the lookup.
std::string WithLineBreaks(std::string text) {
    // The two characters become one, and the search goes on right after the new break.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

// A number cell (a reward amount in a text column) is no key.
bool IsNumber(const std::string& text) {
    // The whole text has to match, so "1,000" and "-5" count as numbers while "10 keys" is still
    // looked up as a key.
    return std::regex_match(text, std::regex("-?[0-9.,]+"));
}

// A multiset ignores the order but keeps repeats: "{1} of {0}" matches "{0} / {1}", while a
// translation that uses {0} once fails against an English text that uses it twice.
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder("\\{[0-9]+\\}");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

class TranslationCoverageTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        const std::optional<std::string> sheet = ExcelReader::GetText("XL1_003.Translate");
        // A fatal failure in SetUp keeps the test body from running, so the tests never work on
        // empty indexes because the sheet was missing.
        ASSERT_TRUE(sheet);
        for (const TranslateData& entry : ServerManager::ReadTranslateRows(SplitRows(*sheet))) {
            // If an English text or a number stands in several rows, the first row is the one that
            // gets checked.
            byEnglish.emplace(entry.english, entry);
            byIndex.emplace(entry.index, entry);
        }
    }

    std::unordered_map<std::string, TranslateData> byEnglish;
    std::unordered_map<int32_t, TranslateData> byIndex;
};

TEST_F(TranslationCoverageTest, EverySheetTextKeyHasAFullRowWithItsPlaceholders) {
    for (const KeyColumn& key : KeyColumns) {
        SCOPED_TRACE(std::string(key.sheet) + " " + key.header);
        const SheetTable table = SheetTable::Load(key.sheet);
        const std::size_t column = table.Column(key.header);
        std::set<std::string> keys;
        table.ForEachRow(SheetTable::Rows::SkipShort, [&](const SheetRow& row) {
            // A return in this lambda leaves only the current row; the walk over the table goes
            // on.
            if (row.Empty(column) || IsNumber(row.Text(column))) return;
            const std::string english = WithLineBreaks(row.Text(column));
            // A text that occurs in several rows is checked once per column, so it is also
            // reported once.
            if (!keys.insert(english).second) return;
            const auto found = byEnglish.find(english);
            if (found == byEnglish.end()) {
                // Not fatal, so one run lists the missing keys of all the columns.
                ADD_FAILURE() << "no translation row for \"" << english << "\"";
                return;
            }
            const TranslateData& entry = found->second;
            // English is left out because it is the lookup key and so equals the sheet's text
            // already.
            for (const std::string* text : {&entry.korean, &entry.taiwan, &entry.indonesia}) {
                EXPECT_FALSE(text->empty()) << english;
                EXPECT_EQ(Placeholders(*text), Placeholders(english)) << english << " -> " << *text;
            }
        });
        // Without this, a column whose cells were all skipped would pass with nothing checked.
        EXPECT_FALSE(keys.empty()) << "the column holds texts";
    }
}

TEST_F(TranslationCoverageTest, PackageTextIndexesNameRows) {
    const SheetTable packages = SheetTable::Load("XL1_023.Package");
    packages.ForEachRow(SheetTable::Rows::UntilEmptyFirstCell, [&](const SheetRow& row) {
        for (const char* header : {"SummaryText", "InfoText", "AddInfoText"}) {
            const int32_t index = row.Int(header);
            const auto found = byIndex.find(index);
            // Guards the use of found below. Inside the lambda it ends only this row: its
            // remaining headers are skipped, and the next package is still checked.
            ASSERT_NE(found, byIndex.end()) << row.Text("NameEn") << " " << header << " " << index;
            EXPECT_FALSE(found->second.english.empty()) << index;
        }
    });
}

}  // namespace
