/*
 * Checks how the data folder is picked, tidied and created. DataPath's state outlasts a single
 * test, so the fixture resets it before and after each one. Every path lies in a fresh temporary
 * folder, and the test that changes the environment restores it after each case.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/io/DataPath.h"
#include "tests/engine/io/ScopedEnv.h"
#include "tests/engine/io/TempFolder.h"

namespace fs = std::filesystem;

namespace {
struct DataPathTest : testing::Test {
    TempFolder folder;
    void SetUp() override {
        Debug::SetConsole(false);
        // The path is empty when mkdtemp failed. The fatal failure keeps the test body from
        // running with paths such as "/data".
        ASSERT_FALSE(folder.path.empty());
        DataPath::ResetForTests();
    }
    void TearDown() override {
        DataPath::ResetForTests();
        Debug::ResetForTests();
    }
};
}  // namespace

TEST_F(DataPathTest, ChoosesCommandLineThenEnvironmentThenUserDataFolder) {
    struct Case {
        const char* name;
        std::optional<std::string> set, dataDir, xdg, home;
        std::string expected;
    };
    const std::string t = folder.path;
    const Case cases[] = {
        {"command line wins", t + "/cli", t + "/env", t + "/xdg", t + "/home", t + "/cli"},
        {"environment", std::nullopt, t + "/env", t + "/xdg", t + "/home", t + "/env"},
        {"xdg data home", std::nullopt, std::nullopt, t + "/xdg", t + "/home", t + "/xdg/puppyidle"},
        {"empty values count as unset", "", "", t + "/xdg", t + "/home", t + "/xdg/puppyidle"},
        {"home", std::nullopt, std::nullopt, std::nullopt, t + "/home", t + "/home/.local/share/puppyidle"},
        {"relative xdg is ignored", std::nullopt, std::nullopt, "rel", t + "/home", t + "/home/.local/share/puppyidle"},
    };
    for (const Case& c : cases) {
        // A nullopt unsets the variable, so the HOME or XDG_DATA_HOME of whoever runs the tests
        // can't leak into a case.
        ScopedEnv dataDir("PUPPY_DATA_DIR", c.dataDir);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        // The first case's Set would otherwise still win over the environment in the later ones.
        DataPath::ResetForTests();
        if (c.set) DataPath::Set(*c.set);
        EXPECT_EQ(DataPath::Get(), c.expected) << c.name;
        EXPECT_TRUE(fs::is_directory(c.expected)) << c.name;
    }
}

TEST_F(DataPathTest, HeldAbsoluteWithoutTrailingSlash) {
    struct Case {
        std::string given, expected;
    };
    const std::string t = folder.path;
    // No folder "a" exists, yet "/a/../data/./" must still fold to "/data".
    const Case cases[] = {
        {t + "/data/", t + "/data"},
        {t + "//data///", t + "/data"},
        {t + "/a/../data/./", t + "/data"},
    };
    for (const Case& c : cases) {
        DataPath::Set(c.given);
        EXPECT_EQ(DataPath::Get(), c.expected) << c.given;
    }

    fs::path before = fs::current_path();
    fs::current_path(folder.path);
    DataPath::Set("relative/data");
    std::string got = DataPath::Get();
    fs::current_path(before);
    // The current folder is reported with its symbolic links resolved, so the expected path needs
    // canonical too.
    EXPECT_EQ(got, fs::canonical(folder.path).string() + "/relative/data");
    EXPECT_TRUE(fs::is_directory(got));
}

TEST_F(DataPathTest, CreatedOnFirstUseOnly) {
    std::string data = folder.File("deep/data");
    DataPath::Set(data);
    EXPECT_FALSE(fs::exists(data)) << "Set alone creates nothing";
    EXPECT_EQ(DataPath::Get(), data);
    EXPECT_TRUE(fs::is_directory(data));
}
