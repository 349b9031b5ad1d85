/*
 * Checks that the tables shipped with the build agree with each other and with the content folder
 * they were packed from. The fixture decrypts the built-in set into store, and each test then
 * compares it with the packed workbook, the content files or the packed translation text. Split
 * and TranslationRows take the stored texts apart, so that translations are compared by index and
 * not by their raw bytes. The tests read real build output, so they fail when the resources are
 * older than the content.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/ExcelReader.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Resources.h"
#include "engine/text/Invariant.h"
#include "engine/xlsx/XlsxWorkbook.h"
#include "tests/data/sheets/SheetStoreFixture.h"
#include "tools/TablePacker.h"

namespace {
// The 62 sheets the game's readers ask for.
const std::set<std::string> GameSheets = {
    "XL1_001.Tutorial",
    "XL1_003.Translate",
    "XL1_004.PuppyCollection",
    "XL1_005.MateCollection",
    "XL1_006.EquipmentCollection",
    "XL1_007.SkillCollection",
    "XL1_008.Skill",
    "XL1_009.PuppyInfo",
    "XL1_010.MateData",
    "XL1_011.Weapon",
    "XL1_012.Armor",
    "XL1_013.Accessory",
    "XL1_014.DungeonBoss",
    "XL1_015.GoldDungeon",
    "XL1_016.MateRescueDungeon",
    "XL1_017.BuddyDungeonReward",
    "XL1_018.PuppySummon",
    "XL1_019.MateSummon",
    "XL1_020.EquipmentSummon",
    "XL1_021.SkillSummon",
    "XL1_022.Product",
    "XL1_023.Package",
    "XL1_025.SummonProduct",
    "XL1_026.PassQuestData",
    "XL1_027.DailyQuest",
    "XL1_028.EventAttendance",
    "XL1_029.RepeatQuest",
    "XL1_030.MonsterStat",
    "XL1_031.UpgradeCost",
    "XL1_032.Synergy",
    "XL1_033.Exp",
    "XL1_034.BoneShopProduct",
    "XL1_035.DroneReward",
    "XL1_036.Unlock",
    "XL1_037.MateDescription",
    "XL1_038.ServerSetting",
    "XL1_039.PlayTimeProductData",
    "XL1_040.WalkUpgrade",
    "XL1_041.EventTime",
    "XL1_042.OpenEvent",
    "XL1_043.MonthAttend",
    "XL1_044.ItemInfo",
    "XL1_045.WeeklyQuest",
    "XL1_047.BoneUpgradeCost",
    "XL1_048.BadWord",
    "XL1_049.TutorialList",
    "XL1_050.AlchemyInfo",
    "XL1_051.PvpSeason",
    "XL1_052.PvpShopList",
    "XL1_053.PvpItemList",
    "XL1_054.LuckyBoxChance",
    "XL1_055.TipText",
    "XL1_056.RulletChance",
    "XL1_057.Manual",
    "XL1_058.RelicEnchant",
    "XL1_059.RelicStat",
    "XL1_060.RelicAdditionalOption",
    "XL1_061.RelicAdditionalOptionRate",
    "XL1_062.Relic",
    "XL1_063.FriendshipShopProduct",
    "XL1_064.StartMission",
    "XL1_065.StartMissionTitle",
};

// Returns the pieces between separators and always at least one. A separator at the end leaves an
// empty last piece: "1\t18\t" split at TAB gives "1", "18" and "". The separator must not be
// empty, since the search would then match at the same place again and again.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size())
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

// Index to its four texts, read as the translation loader reads a source: rows after row 0 until an empty index.
std::map<int, std::vector<std::string>> TranslationRows(const std::vector<std::string>& rows) {
    std::map<int, std::vector<std::string>> entries;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        // Split never returns an empty list, so the first cell can be read without a size check.
        const std::vector<std::string> cells = Split(rows[r], "\t");
        // The empty piece behind the last row separator ends the loop here too.
        if (cells[0].empty()) break;
        const std::optional<int> index = Invariant::ParseInt(cells[0]);
        // A row needs its index and four texts, which makes five cells. Shorter rows and rows
        // whose index is not a number are passed over without ending the loop.
        if (cells.size() < 5 || !index) continue;
        // When an index occurs twice, the later row replaces the earlier one.
        entries[*index] = {cells[1], cells[2], cells[3], cells[4]};
    }
    return entries;
}

// What the build packed from content/: the built-in set, the workbook, the translation text, read as the game
// finds them (the build's resources folder and its settings).
class PackedContentTest : public SheetStoreFixture {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so the tests can rely on a filled
    // store.
    void SetUp() override {
        SheetStoreFixture::SetUp();
        Resources::ResetForTests();
        const std::optional<std::vector<std::uint8_t>> bytes = Resources::Load("dt_crbin");
        ASSERT_TRUE(bytes) << "no dt_crbin in " << Resources::Root();
        // The workbook address doubles as the key of the built-in set, so both must come from the
        // same build. A changed address needs a newly packed dt_crbin.
        const std::string address = ExcelReader::SourceAddress();
        ASSERT_FALSE(address.empty()) << "the packed settings name the workbook address";
        std::optional<std::map<std::string, std::string>> decrypted = ExcelReader::DecryptStore(*bytes, address);
        ASSERT_TRUE(decrypted) << "dt_crbin decrypts with the workbook address";
        store = std::move(*decrypted);
    }

    std::map<std::string, std::string> store;
};

TEST_F(PackedContentTest, BuiltInSetHoldsTheSameTextsAsTheWorkbookAndTheContent) {
    const std::optional<std::vector<std::uint8_t>> workbookBytes = Resources::Load("tables.xlsx");
    ASSERT_TRUE(workbookBytes);
    const XlsxWorkbook workbook = XlsxWorkbook::FromBytes(
        std::string_view(reinterpret_cast<const char*>(workbookBytes->data()), workbookBytes->size()));
    std::string error;
    const auto converted = ExcelReader::ConvertWorkbook(workbook, ExcelReader::Xl1, error);
    ASSERT_TRUE(converted) << error;
    // The map merges equal keys, so a sheet that was converted twice shows up as a smaller size in
    // the next check.
    const std::map<std::string, std::string> fromWorkbook(converted->begin(), converted->end());
    EXPECT_EQ(fromWorkbook.size(), converted->size()) << "no sheet twice";

    const auto sheets = TablePacker::ReadSheets(GAME_CONTENT_DIR "/sheets", error);
    ASSERT_TRUE(sheets) << error;
    const std::map<std::string, std::string> fromContent = TablePacker::SheetTexts(*sheets);

    std::set<std::string> keys;
    for (const auto& [key, text] : store) keys.insert(key);
    // Comparing whole sets catches a surplus sheet as well as a missing one. A sheet that is added
    // to the content or dropped from it has to be changed in GameSheets too.
    EXPECT_EQ(keys, GameSheets);
    for (const std::string& key : GameSheets) {
        SCOPED_TRACE(key);
        // This check has to come before the uses of store[key], because the index operator would
        // add an empty text for a missing key.
        ASSERT_TRUE(store.count(key));
        // The at calls throw for a key they do not find, which ends the test instead of comparing
        // with an empty text.
        EXPECT_EQ(store[key], fromWorkbook.at(key)) << "the download path gives the built-in texts";
        EXPECT_EQ(store[key], fromContent.at(key)) << "the build packed the current content";
        EXPECT_NE(store[key].find('\v'), std::string::npos) << "every sheet has its header row";
        // Each cell is followed by a TAB, so a text that starts with one has an empty first header
        // cell.
        EXPECT_NE(store[key].front(), '\t') << "the header names its first column";
    }
    const std::optional<std::string> language = AtomicFile::ReadAll(GAME_CONTENT_DIR "/language");
    ASSERT_TRUE(language);
    // The packed file must equal the content file byte for byte, line ends included.
    EXPECT_EQ(Resources::Load("language"), std::vector<std::uint8_t>(language->begin(), language->end()));
}

TEST_F(PackedContentTest, TranslationSheetAndBuiltInTextAgreeAndFillEveryLanguage) {
    // The sheet ends its rows with a vertical tab and the built-in text ends them with the word
    // End. After the split both go through the same row reader, so the maps can be compared
    // directly.
    const std::map<int, std::vector<std::string>> sheet = TranslationRows(Split(store["XL1_003.Translate"], "\v"));
    const std::optional<std::vector<std::uint8_t>> bytes = Resources::Load("language");
    ASSERT_TRUE(bytes);
    const std::string language(bytes->begin(), bytes->end());
    std::string error;
    EXPECT_TRUE(TablePacker::CheckLanguage(language, error)) << error;
    const std::map<int, std::vector<std::string>> builtIn = TranslationRows(Split(language, "End"));

    EXPECT_EQ(builtIn, sheet) << "the loading scene shows what the sheet will";
    std::set<std::string> english;
    for (const auto& [index, texts] : sheet) {
        for (const std::string& text : texts) EXPECT_FALSE(text.empty()) << index;
        // The first text of a row is the English one. insert reports false in second when that
        // text is already in the set, so two indexes with the same English text fail here.
        EXPECT_TRUE(english.insert(texts[0]).second) << "one row per English key: " << texts[0];
    }
    for (const char* key : {"System Message", "Error", "Notice",
                            "The network connection is unstable. Please check the network connection.",
                            "Currently unavailable.", "This content opens after STAGE {0}", "loading..."})
        EXPECT_TRUE(english.count(key)) << key;
    // These rows must exist by number, whatever their texts are.
    for (int index : {82, 83, 106, 160, 1956, 1957, 1958, 1959}) EXPECT_TRUE(sheet.count(index)) << index;
}

TEST_F(PackedContentTest, LevelTableHasThreeHundredSmoothlyGrowingLevels) {
    const std::vector<std::string> rows = Split(store["XL1_033.Exp"], "\v");
    std::vector<double> needs;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const std::vector<std::string> cells = Split(rows[r], "\t");
        // The piece behind the last vertical tab splits into a single empty cell and is not a
        // level.
        if (cells.size() <= 1) continue;
        // Row 0 is the header, so the row number equals the level: the first data row must read 1,
        // and a gap or a swapped pair of rows fails.
        EXPECT_EQ(cells[0], std::to_string(r));
        const std::optional<double> need = Invariant::ParseDouble(cells[1]);
        ASSERT_TRUE(need) << cells[1];
        needs.push_back(*need);
    }
    ASSERT_EQ(needs.size(), 300u);
    for (std::size_t i = 1; i < needs.size(); ++i) {
        EXPECT_GT(needs[i], needs[i - 1]) << "level " << i + 1;
        // Each need must be above the one before and below twice that value: after 18 the next has
        // to lie between 18 and 36, both excluded. needs[i] belongs to level i + 1.
        EXPECT_LT(needs[i] / needs[i - 1], 2.0) << "no jump at level " << i + 1;
    }
}
}  // namespace
