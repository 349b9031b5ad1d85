/*
 * Exercises a store that keeps typed values in memory, reads its JSON file at first use and writes
 * changes when asked to save. Many tests set values through one object and read them through
 * another on the same path, which shows what reached the file. Save may return before the bytes
 * are on disk, so a test that reads back while the writing object lives calls Flush first, and
 * elsewhere the end of the object's scope does the waiting.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataPath.h"
#include "engine/io/PlayerPrefs.h"
#include "tests/engine/io/TempFolder.h"

namespace {
struct PlayerPrefsTest : testing::Test {
    TempFolder folder;
    std::string file = folder.File("prefs.json");

    void SetUp() override {
        Debug::SetConsole(false);
        ASSERT_FALSE(folder.path.empty());
    }
    void TearDown() override {
        PlayerPrefs::ResetInstanceForTests();
        DataPath::ResetForTests();
        Debug::ResetForTests();
    }
};
}  // namespace

TEST_F(PlayerPrefsTest, ValuesOfEveryTypeSurviveAReload) {
    const int ints[] = {0, 41, -7, INT_MAX, INT_MIN};
    const float floats[] = {0.1f, 3.0f, -1e30f, FLT_MAX, FLT_TRUE_MIN, 0.0f};
    // The last string needs its length of 6, since a bare literal would end at the zero byte.
    // "true" must come back as a string, not turn into a boolean.
    const std::string strings[] = {"", "true", "뽀삐", "line\nbreak \"quoted\" \\ tab\t", std::string("nul\0in", 6)};
    {
        PlayerPrefs prefs(file);
        for (std::size_t i = 0; i < std::size(ints); ++i) prefs.SetInt("int" + std::to_string(i), ints[i]);
        for (std::size_t i = 0; i < std::size(floats); ++i) prefs.SetFloat("float" + std::to_string(i), floats[i]);
        for (std::size_t i = 0; i < std::size(strings); ++i) prefs.SetString("str" + std::to_string(i), strings[i]);
        ASSERT_TRUE(prefs.Save());
    }
    PlayerPrefs reloaded(file);
    // The defaults 1, 1.0f and "x" are not among the stored values, so a lost key can't pass as
    // one that was read.
    for (std::size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(reloaded.GetInt("int" + std::to_string(i), 1), ints[i]);
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        EXPECT_EQ(reloaded.GetFloat("float" + std::to_string(i), 1.0f), floats[i]) << i;
    }
    for (std::size_t i = 0; i < std::size(strings); ++i) {
        EXPECT_EQ(reloaded.GetString("str" + std::to_string(i), "x"), strings[i]) << i;
    }
    // Floats are written as their shortest text and keep a fraction so they read back as floats.
    std::string text = AtomicFile::ReadAll(file).value_or("");
    // The comma marks where the digits end, so a longer form such as 0.10000000149 would not
    // match.
    EXPECT_NE(text.find("\"float0\": 0.1,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"float1\": 3.0,"), std::string::npos) << text;
}

TEST_F(PlayerPrefsTest, WrongTypeGivesTheDefault) {
    // Run on the object that was set and again on one loaded from the file, so the types must
    // survive the file as well. Nothing is converted: the int 23 is not given as a float, nor 0.5
    // as an int.
    auto check = [](const PlayerPrefs& p) {
        EXPECT_EQ(p.GetFloat("Language", -1.0f), -1.0f);
        EXPECT_EQ(p.GetString("Language", "none"), "none");
        EXPECT_EQ(p.GetInt("volume", -1), -1);
        EXPECT_EQ(p.GetString("volume", "none"), "none");
        EXPECT_EQ(p.GetInt("isLoop", -1), -1);
        EXPECT_EQ(p.GetFloat("isLoop", -1.0f), -1.0f);
        EXPECT_EQ(p.GetInt("absent", 10), 10);
        EXPECT_TRUE(p.HasKey("Language") && p.HasKey("volume") && p.HasKey("isLoop"));
    };
    PlayerPrefs prefs(file);
    prefs.SetInt("Language", 23);
    prefs.SetFloat("volume", 0.5f);
    prefs.SetString("isLoop", "true");
    check(prefs);
    ASSERT_TRUE(prefs.Save() && prefs.Flush());
    check(PlayerPrefs(file));
}

TEST_F(PlayerPrefsTest, SettingAnotherTypeReplacesTheKey) {
    PlayerPrefs prefs(file);
    prefs.SetInt("quor.dt.key", 7);
    prefs.SetString("quor.dt.key", "7");
    // A key holds one value of one type, so once the string is set GetInt gives its default 0, not
    // the earlier 7.
    EXPECT_EQ(prefs.GetInt("quor.dt.key", 0), 0);
    EXPECT_EQ(prefs.GetString("quor.dt.key"), "7");
}

TEST_F(PlayerPrefsTest, DeletesReachTheFile) {
    {
        PlayerPrefs prefs(file);
        prefs.SetInt("a", 1);
        prefs.SetInt("b", 2);
        prefs.SetInt("c", 3);
        ASSERT_TRUE(prefs.Save());
        prefs.DeleteKey("b");
        // Deleting an unknown key is allowed and leaves the others alone.
        prefs.DeleteKey("never there");
        ASSERT_TRUE(prefs.Save());
    }
    {
        PlayerPrefs prefs(file);
        EXPECT_TRUE(prefs.HasKey("a"));
        EXPECT_FALSE(prefs.HasKey("b"));
        EXPECT_EQ(prefs.GetInt("b", -1), -1);
        // Memory is emptied at once, the file only by the Save below, which the third object
        // confirms.
        prefs.DeleteAll();
        EXPECT_FALSE(prefs.HasKey("a"));
        ASSERT_TRUE(prefs.Save());
    }
    PlayerPrefs prefs(file);
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_FALSE(prefs.HasKey("c"));
}

TEST_F(PlayerPrefsTest, ChangesReachTheFileOnlyOnSave) {
    PlayerPrefs prefs(file);
    EXPECT_TRUE(prefs.Save());
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing changed, nothing written";
    prefs.SetInt("loadnumkey", 12);
    // The second object reads the file afresh, while the unsaved 12 is only in the memory of the
    // first.
    EXPECT_FALSE(PlayerPrefs(file).HasKey("loadnumkey"));
    // The first object is still alive here, so without Flush the next read could come before the
    // bytes have landed.
    ASSERT_TRUE(prefs.Save() && prefs.Flush());
    EXPECT_EQ(PlayerPrefs(file).GetInt("loadnumkey"), 12);
}

TEST_F(PlayerPrefsTest, FileIsReadAtFirstUseNotAtConstruction) {
    PlayerPrefs prefs(file);
    // Written after the constructor has run: a load there would have found no file and missed the
    // 41.
    ASSERT_TRUE(AtomicFile::Write(file, std::string_view(R"({"Language": 41})")));
    EXPECT_EQ(prefs.GetInt("Language"), 41);
}

TEST_F(PlayerPrefsTest, CorruptFileGivesEmptyPrefsThatSaveAgain) {
    // Covers empty text, text that isn't JSON, valid JSON that isn't an object, an object cut
    // short, and invalid UTF-8 outside and inside a string. The cut object shows that nothing is
    // salvaged: its 23 must not appear.
    const std::string corrupt[] = {
        "", "not json", "[1, 2]", "\"text\"", "{\"Language\": 23", "\xff\xfe{}", "{\"Language\": \"\xff\"}"};
    for (const std::string& content : corrupt) {
        ASSERT_TRUE(AtomicFile::Write(file, content));
        PlayerPrefs prefs(file);
        EXPECT_FALSE(prefs.HasKey("Language")) << content;
        EXPECT_EQ(prefs.GetInt("Language", 10), 10) << content;
        prefs.SetInt("Language", 20);
        ASSERT_TRUE(prefs.Save() && prefs.Flush());
        EXPECT_EQ(PlayerPrefs(file).GetInt("Language"), 20) << content;
    }
}

TEST_F(PlayerPrefsTest, MembersTheStoreCannotHoldAreSkipped) {
    // An int ends at 2147483647, so 3000000000 doesn't fit, and 1e300 is far beyond the largest
    // float, about 3.4e38. One unusable member must not cost the good ones beside it.
    ASSERT_TRUE(AtomicFile::Write(file, std::string_view(R"({
        "int": 5, "float": 1.5, "string": "x",
        "tooBig": 3000000000, "tooSmall": -3000000000, "hugeFloat": 1e300,
        "bool": true, "null": null, "object": {"a": 1}, "array": [1]
    })")));
    PlayerPrefs prefs(file);
    EXPECT_EQ(prefs.GetInt("int"), 5);
    EXPECT_EQ(prefs.GetFloat("float"), 1.5f);
    EXPECT_EQ(prefs.GetString("string"), "x");
    for (const char* key : {"tooBig", "tooSmall", "hugeFloat", "bool", "null", "object", "array"}) {
        EXPECT_FALSE(prefs.HasKey(key)) << key;
    }
}

TEST_F(PlayerPrefsTest, NonFiniteFloatsAreRefused) {
    PlayerPrefs prefs(file);
    prefs.SetFloat("speed", 2.0f);
    // JSON has no form for infinity or NaN. A refused value leaves the earlier 2.0 in place and
    // makes no new key.
    prefs.SetFloat("speed", INFINITY);
    prefs.SetFloat("other", NAN);
    EXPECT_EQ(prefs.GetFloat("speed"), 2.0f);
    EXPECT_FALSE(prefs.HasKey("other"));
}

TEST_F(PlayerPrefsTest, FailedSaveReportsOnceAndTriesAgainLater) {
    std::vector<std::string> warnings;
    const int handler = Debug::AddHandler([&warnings](const std::string& text, const std::string&, LogType type) {
        // The search from position 0 is a prefix test, so warnings from other code are not
        // counted.
        if (type == LogType::Warning && text.rfind("PlayerPrefs", 0) == 0) warnings.push_back(text);
    });
    // This folder doesn't exist yet, so writes into it fail until create_directory makes it.
    std::string folderPath = folder.File("later");
    PlayerPrefs prefs(folderPath + "/prefs.json");
    prefs.SetInt("Language", 23);
    EXPECT_TRUE(prefs.Save()) << "nothing failed yet";
    EXPECT_FALSE(prefs.Flush());
    EXPECT_FALSE(prefs.Save()) << "the failure shows at the next save";
    EXPECT_FALSE(prefs.Flush());
    std::filesystem::create_directory(folderPath);
    EXPECT_TRUE(prefs.Flush()) << "the kept state is written again";
    EXPECT_EQ(PlayerPrefs(folderPath + "/prefs.json").GetInt("Language"), 23);
    // The handler refers to the local vector, so it is removed before an assertion can leave the
    // test.
    Debug::RemoveHandler(handler);
    // Two flushes and a save reported the same trouble, yet it is logged once.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("prefs.json"), std::string::npos);
    EXPECT_EQ(warnings[0].find(folder.path), std::string::npos) << "the data folder's path is never logged";
}

TEST_F(PlayerPrefsTest, InstanceKeepsItsFileInTheDataFolder) {
    // Set before the instance is first used, so that it opens prefs.json in the temporary folder,
    // the same path as the fixture's file.
    DataPath::Set(folder.path);
    PlayerPrefs::Instance().SetString("login_type", "guest");
    ASSERT_TRUE(PlayerPrefs::Instance().Save() && PlayerPrefs::FlushInstance());
    EXPECT_EQ(PlayerPrefs(file).GetString("login_type"), "guest");
}
