/*
 * Checks how Settings merges a JSON file with values set at run time, falls back to defaults, and
 * keeps values out of the log. Each test writes a file into a temporary folder and resets
 * Settings, so that the next read loads it. A debug handler gathers the logged text for the tests
 * to search.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Debug.h"
#include "engine/io/Settings.h"
#include "tests/engine/io/ScopedEnv.h"
#include "tests/engine/io/TempFolder.h"

namespace {
// Settings from a file named by PUPPY_SETTINGS; everything logged is kept.
class SettingsTest : public testing::Test {
protected:
    void SetUp() override {
        Debug::SetConsole(false);
        handler = Debug::AddHandler([this](const std::string& text, const std::string&, LogType) { logged += text; });
        Settings::ResetForTests();
    }
    // The handler captures this, so it must be gone before the fixture is destroyed.
    void TearDown() override {
        Settings::ResetForTests();
        Debug::RemoveHandler(handler);
        Debug::ResetForTests();
    }
    void WriteFile(const std::string& text) {
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // the reset lets it be read again.
        std::ofstream(path) << text;
        Settings::ResetForTests();
    }

    // Order matters: path is built from folder, and env from path. Destruction runs backwards, so
    // the variable is restored before the folder goes.
    TempFolder folder;
    std::string path = folder.File("settings.json");
    ScopedEnv env{"PUPPY_SETTINGS", path};
    std::string logged;
    int handler = 0;
};

TEST_F(SettingsTest, NestedAndDottedKeysReadAlike) {
    WriteFile(R"({"env": {"serverUrl": "http://10.0.0.5:5000", "cheatKey": "hunter2"},
                 "env.cdnUrl": "http://cdn.local", "net": {"timeoutSec": 12.5}, "flag": true})");
    EXPECT_EQ(Settings::GetString("env.serverUrl"), "http://10.0.0.5:5000");
    EXPECT_EQ(Settings::GetString("env.cdnUrl"), "http://cdn.local");
    EXPECT_EQ(Settings::GetDouble("net.timeoutSec", 30), 12.5);
    EXPECT_EQ(Settings::GetString("flag"), "true");
    EXPECT_TRUE(Settings::Has("env.cheatKey"));
    // Only a key with a value of its own counts; "env" is just the object around others.
    EXPECT_FALSE(Settings::Has("env"));
    EXPECT_EQ(Settings::GetString("env.missing", "fallback"), "fallback");
}

TEST_F(SettingsTest, MissingOrBrokenFileLeavesOnlyDefaultsAndNoValueIsLogged) {
    EXPECT_EQ(Settings::GetString("env.serverUrl", "none"), "none") << "no file at all";
    // The closing braces are missing on purpose. Even the cheatKey that stands complete in the
    // text is dropped, as a broken file is refused whole.
    WriteFile(R"({"env": {"cheatKey": "hunter2")");
    EXPECT_FALSE(Settings::Has("env.cheatKey"));
    EXPECT_EQ(Settings::GetDouble("net.timeoutSec", 30), 30);
    EXPECT_NE(logged.find("not a JSON object"), std::string::npos);
    EXPECT_EQ(logged.find("hunter2"), std::string::npos);
}

TEST_F(SettingsTest, SetOverridesTheFileAndNumbersMustBeWhole) {
    WriteFile(R"({"net": {"timeoutSec": "secret-ish"}, "a": "1"})");
    EXPECT_EQ(Settings::GetDouble("net.timeoutSec", 30), 30);
    EXPECT_NE(logged.find("net.timeoutSec"), std::string::npos) << "the key is named";
    EXPECT_EQ(logged.find("secret-ish"), std::string::npos) << "the value is not";
    Settings::Set("net.timeoutSec", "0.25");
    EXPECT_EQ(Settings::GetDouble("net.timeoutSec", 30), 0.25);
    EXPECT_EQ(Settings::GetString("a"), "1") << "the rest of the file stays";
    // The whole text must be a number: "0.25" passes, while "2s" is not cut down to 2 but gives
    // the default 30.
    Settings::Set("net.timeoutSec", "2s");
    EXPECT_EQ(Settings::GetDouble("net.timeoutSec", 30), 30);
}
}  // namespace
