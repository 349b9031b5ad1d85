/*
 * Checks the sheet store without converting a workbook: encrypting and decrypting the built-in
 * set, its JSON form, replacing the texts through SetData and looking up the workbook address.
 * Most of it rests on Store, which has to come back unchanged from each round trip.
 */
#include <gtest/gtest.h>

#include "data/ExcelReader.h"
#include "engine/io/Settings.h"
#include "tests/data/sheets/SheetStoreFixture.h"

namespace {
using SheetStoreTest = SheetStoreFixture;

// The texts hold what a stored form could damage: separators, quotes, a backslash, characters
// outside ASCII and an empty text.
const std::map<std::string, std::string> Store = {
    {"XL1_003.Translate", "Index\tEnglish\t\v1\t\"Quoted\" \\ 한국어%&繁體\t\v"},
    {"XL1_033.Exp", "Level\tExp\t\v1\t18\t\v"},
    {"XL1_048.BadWord", ""},
};

TEST_F(SheetStoreTest, BuiltInSetDecryptsWithTheSourceAddress) {
    const std::string address = "http://127.0.0.1:5000/tables/tables.xlsx";
    const std::vector<std::uint8_t> bytes = ExcelReader::EncryptStore(Store, address);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.size() % 16, 0u);

    EXPECT_EQ(ExcelReader::DecryptStore(bytes, address), Store);
    EXPECT_EQ(ExcelReader::DecryptStore(bytes, address.substr(0, 16)), Store) << "the key is the first 16 bytes";
    // This address differs from the first one in its sixteenth character, the last that counts for
    // the key. A wrong key may give no result or a different one, so the test asks only that it is
    // not Store.
    EXPECT_NE(ExcelReader::DecryptStore(bytes, "http://127.0.0.2:5000/"), Store);
    std::vector<std::uint8_t> cut(bytes.begin(), bytes.end() - 1);
    // Without its last byte the data is no longer a multiple of 16 bytes long and is refused as a
    // whole.
    EXPECT_EQ(ExcelReader::DecryptStore(cut, address), std::nullopt);
}

TEST_F(SheetStoreTest, StoredFormIsAnObjectOfTexts) {
    EXPECT_EQ(ExcelReader::StoreFromJson(ExcelReader::StoreToJson(Store)), Store);
    EXPECT_EQ(ExcelReader::StoreFromJson(R"({"XL1_036.Unlock":"idx\t\u000b"})"),
              (std::map<std::string, std::string>{{"XL1_036.Unlock", "idx\t\v"}}));
    // An empty text, plain words, an array, a value that is not a text and an object without its
    // closing brace each give no store at all, not a partial one.
    for (const char* bad : {"", "not json", "[]", R"({"XL1_033.Exp": 5})", R"({"a": "b")"})
        EXPECT_EQ(ExcelReader::StoreFromJson(bad), std::nullopt) << bad;
}

TEST_F(SheetStoreTest, SetDataReplacesTheTextsAndMarksEveryKeyComplete) {
    ExcelReader::SetData({{"XL1_001.Tutorial", "stale"}});
    ExcelReader::SetData(Store);

    EXPECT_EQ(ExcelReader::Snapshot(), Store);
    EXPECT_EQ(ExcelReader::GetText("XL1_033.Exp"), "Level\tExp\t\v1\t18\t\v");
    EXPECT_EQ(ExcelReader::GetText("XL1_001.Tutorial"), std::nullopt);
    // A key stays complete after its text is gone, so IsComplete alone does not prove that GetText
    // finds something.
    EXPECT_TRUE(ExcelReader::IsComplete("XL1_001.Tutorial")) << "the list only grows";
    EXPECT_TRUE(ExcelReader::IsComplete("XL1_048.BadWord"));
    EXPECT_FALSE(ExcelReader::IsComplete("XL1_036.Unlock"));
    // The second call adds its keys behind the first one's, in the sorted order of the map.
    EXPECT_EQ(ExcelReader::completeList,
              (std::vector<std::string>{"XL1_001.Tutorial", "XL1_003.Translate", "XL1_033.Exp", "XL1_048.BadWord"}));
}

TEST_F(SheetStoreTest, TheWorkbookAddressIsTheBuildSetting) {
    Settings::Set("tables.xl1Url", "http://cdn.local/xl1.xlsx");
    EXPECT_EQ(ExcelReader::SourceAddress(), "http://cdn.local/xl1.xlsx");
    EXPECT_EQ(ExcelReader::urls, (std::map<std::string, std::string>{{"XL1", "http://cdn.local/xl1.xlsx"}}));
    // A workbook name without an address gives an empty text.
    EXPECT_EQ(ExcelReader::SourceAddress("XL2"), "");
}
}  // namespace
