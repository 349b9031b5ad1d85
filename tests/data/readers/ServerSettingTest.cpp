/*
 * Checks that ServerSetting reads its sheet into a map of names and values on the first lookup and
 * answers later ones from there. GetSetting starts the load, the after-load hook follows it, and a
 * name that is not found gives an empty string. The map and the sheet store are static, so the
 * fixture clears both before and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ExcelReader.h"
#include "data/ServerSetting.h"

namespace {
class ServerSettingTest : public testing::Test {
protected:
    void SetUp() override {
        ExcelReader::ResetForTests();
        ServerSetting::ResetForTests();
    }
    void TearDown() override {
        ServerSetting::ResetForTests();
        ExcelReader::ResetForTests();
    }

    static void PutSheet(const std::string& text) { ExcelReader::SetData({{ServerSetting::ServerSettingSheet, text}}); }
};

TEST_F(ServerSettingTest, ReadsNamesAndValuesIncludingTheHeaderRow) {
    PutSheet("Name\tValue\tNote\t\vshopLock\tblockno1\tignored\t\vcheatKey\tabc\t\v\t\t\t\vshopLock\tno\t\v");
    struct Case {
        const char* name;
        const char* value;
    };
    const Case cases[] = {
        {"Name", "Value"},                   // the header row is a setting like any other
        {"shopLock", "blockno1"},            // a repeated name keeps its first value
        {"cheatKey", "abc"},      {"", ""},  // the blank row adds an empty name
        {"missing", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ServerSetting::GetSetting(c.name), c.value) << c.name;
    // Five rows give four names, as the second shopLock adds none: Name, shopLock, cheatKey and
    // the empty name.
    EXPECT_EQ(ServerSetting::dic.size(), 4u);
}

TEST_F(ServerSettingTest, LoadsOnceAndTheHookLooksUpWithoutASecondLoad) {
    PutSheet("Name\tValue\t\vcheatKey\tabc\t\v");
    std::vector<std::string> seenByHook;
    // The hook calls GetSetting itself, so that inner call must not load again, or hook and load
    // would call each other without end.
    ServerSetting::SetAfterLoadHook([&] { seenByHook.push_back(ServerSetting::GetSetting("cheatKey")); });

    EXPECT_EQ(ServerSetting::GetSetting("cheatKey"), "abc");
    PutSheet("Name\tValue\t\vcheatKey\tchanged\t\v");
    EXPECT_EQ(ServerSetting::GetSetting("cheatKey"), "abc");
    EXPECT_EQ(seenByHook, (std::vector<std::string>{"abc"}));
}

TEST_F(ServerSettingTest, WithoutTheSheetEveryLookupTriesAgain) {
    std::vector<std::string> seenByHook;
    ServerSetting::SetAfterLoadHook([&] { seenByHook.push_back(ServerSetting::GetSetting("cheatKey")); });

    EXPECT_EQ(ServerSetting::GetSetting("shopLock"), "");
    EXPECT_EQ(ServerSetting::GetSetting("shopLock"), "");
    // One entry per lookup: a load that finds no sheet still runs the hook but does not count as
    // done.
    EXPECT_EQ(seenByHook, (std::vector<std::string>{"", ""}));

    PutSheet("Name\tValue\t\vshopLock\tblockno1\t\v");
    EXPECT_EQ(ServerSetting::GetSetting("shopLock"), "blockno1");
    EXPECT_EQ(seenByHook.size(), 3u);
}
}  // namespace
