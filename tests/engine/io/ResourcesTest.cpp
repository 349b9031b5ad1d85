/*
 * Checks which names load from the resources folder, which are refused, and where that folder is
 * looked for. The fixture builds a small tree with a file outside it, and the tests point
 * Resources at it through SetRoot or the environment. The chosen root outlasts a test, so it is
 * reset around each one.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Resources.h"
#include "tests/engine/io/ScopedEnv.h"
#include "tests/engine/io/TempFolder.h"

namespace fs = std::filesystem;

namespace {
std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// A resources folder with a secret file beside it that no name may reach.
struct ResourcesTest : testing::Test {
    TempFolder folder;
    std::string root = folder.File("resources");

    void SetUp() override {
        Debug::SetConsole(false);
        ASSERT_FALSE(folder.path.empty());
        fs::create_directories(root + "/ui");
        // The explicit length keeps the zero byte, so content handled as a C string would come
        // back as one byte instead of three.
        ASSERT_TRUE(AtomicFile::Write(root + "/dt_crbin", std::string("\x01\x00\xfe", 3)));
        ASSERT_TRUE(AtomicFile::Write(root + "/ui/layout.tsv", std::string_view("a\tb\n")));
        // Two dots within a name are not a step up, so this one must load.
        ASSERT_TRUE(AtomicFile::Write(root + "/a..b", std::string_view("dots")));
        ASSERT_TRUE(AtomicFile::Write(folder.File("secret"), std::string_view("secret")));
        Resources::ResetForTests();
    }
    void TearDown() override {
        Resources::ResetForTests();
        Debug::ResetForTests();
    }
};
}  // namespace

TEST_F(ResourcesTest, LoadsByRelativeName) {
    Resources::SetRoot(root);
    EXPECT_EQ(Resources::Load("dt_crbin"), Bytes(std::string("\x01\x00\xfe", 3)));
    EXPECT_EQ(Resources::Load("ui/layout.tsv"), Bytes("a\tb\n"));
    EXPECT_EQ(Resources::Load("a..b"), Bytes("dots"));
    EXPECT_EQ(Resources::Load("missing"), std::nullopt);
    // A folder gives nothing, just like a missing file.
    EXPECT_EQ(Resources::Load("ui"), std::nullopt);
}

TEST_F(ResourcesTest, RefusesNamesThatLeaveTheFolder) {
    // With the root one level down, "../dt_crbin" and "../../secret" name files that exist, so
    // they are refused for leaving the folder and not for being absent.
    Resources::SetRoot(root + "/ui");
    const std::string refused[] = {
        "",
        "..",
        "../dt_crbin",
        "../../secret",
        "x/../../dt_crbin",
        "ui/..",
        folder.File("secret"),
        "/etc/hostname",
        std::string("dt_crbin\0x", 10),
    };
    for (const std::string& name : refused) EXPECT_EQ(Resources::Load(name), std::nullopt) << name;
}

// One test, so no other test of this program sees the folder it makes beside the executable for a moment.
TEST_F(ResourcesTest, RootComesFromSetRootThenEnvironmentThenBesideTheExecutableThenTheBuild) {
    const std::string beside = fs::read_symlink("/proc/self/exe").parent_path().string() + "/resources";
    ASSERT_FALSE(fs::exists(beside)) << "nothing is packed beside a test program";
    {
        ScopedEnv env("PUPPY_RESOURCES_DIR", std::nullopt);
        EXPECT_EQ(Resources::Root(), GAME_RESOURCES_DIR) << "the build's folder when none is beside the executable";
        // Root is called before and after this with no reset between, so the folder must be looked
        // for anew.
        ASSERT_TRUE(fs::create_directory(beside));
        EXPECT_EQ(Resources::Root(), beside);
        // Left behind, it would trip the assertion above on the next run.
        fs::remove(beside);
    }
    ScopedEnv env("PUPPY_RESOURCES_DIR", root);
    EXPECT_EQ(Resources::Root(), root);
    EXPECT_EQ(Resources::Load("dt_crbin"), Bytes(std::string("\x01\x00\xfe", 3)));
    // The variable is still set here, so SetRoot has to win over it.
    Resources::SetRoot(folder.path);
    EXPECT_EQ(Resources::Load("secret"), Bytes("secret"));
}
