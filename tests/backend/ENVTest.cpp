/*
 * Checks the values each build flavor carries in code and those it takes from the settings. A
 * flavor reads its settings once and keeps them, so a test that changes settings calls
 * ENV::ResetForTests before it looks at a flavor again.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/ENV.h"
#include "engine/io/Settings.h"
#include "tests/engine/io/ScopedEnv.h"

namespace {
bool Contains(const std::vector<int32_t>& list, int32_t index) {
    return std::find(list.begin(), list.end(), index) != list.end();
}

// No settings file: only what the code gives.
class ENVTest : public testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // Both are cleared: settings left over would flow into newly built flavors, and flavors
    // already built would keep old settings.
    static void Reset() {
        Settings::ResetForTests();
        ENV::ResetForTests();
    }
    // As a member it is set before SetUp and restored after TearDown, so both resets happen while
    // the path leads to no file.
    ScopedEnv env{"PUPPY_SETTINGS", "/nonexistent/settings.json"};
};

TEST_F(ENVTest, FlavorsCarryTheirCodeValues) {
    struct Case {
        const ENVData& data;
        std::string versionNick;
        bool EULA, AUTOGOOGLE;
        std::size_t puppies, weapons;
    };
    const Case cases[] = {
        {ENV::develop(), "dev", true, false, 34, 21},
        {ENV::Singapore(), "sg", false, true, 30, 20},
        {ENV::Taiwan(), "kqvx", true, false, 34, 21},
        {ENV::korea_global(), "kor", true, false, 30, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.versionNick);
        EXPECT_EQ(c.data.versionNick, c.versionNick);
        EXPECT_EQ(c.data.EULA, c.EULA);
        EXPECT_EQ(c.data.AUTOGOOGLE, c.AUTOGOOGLE);
        EXPECT_EQ(c.data.puppyList.size(), c.puppies);
        EXPECT_EQ(c.data.mateList, c.data.puppyList);
        EXPECT_EQ(c.data.weaponList.size(), c.weapons);
        // Weapon 205 is what sets a list of 21 apart from one of 20; puppy 306 is likewise found
        // only in the lists of 34.
        EXPECT_EQ(Contains(c.data.weaponList, 205), c.weapons == 21);
        EXPECT_EQ(Contains(c.data.puppyList, 306), c.puppies == 34);
        EXPECT_EQ(c.data.armorList.size(), 20u);
        EXPECT_FALSE(Contains(c.data.accessoryList, 205));
        EXPECT_FALSE(c.data.isBalancetest);
        EXPECT_EQ(c.data.timeOutSec, 30u);
    }
    // Compares addresses: now() is the Taiwan object itself, not a copy with equal values.
    EXPECT_EQ(&ENV::now(), &ENV::Taiwan());
}

TEST_F(ENVTest, DeploymentValuesHaveNoDefaults) {
    const ENVData& now = ENV::now();
    EXPECT_EQ(now.cheatKey, "") << "the tester tools stay locked";
    EXPECT_EQ(now.serverUrl, "");
    EXPECT_EQ(now.serverUrldev, "");
    EXPECT_EQ(now.iapBlock, "");
    EXPECT_EQ(now.validId, "com.puppyidle.game");
    EXPECT_EQ(now.appVersion, "1.0.0");
}

TEST_F(ENVTest, DeploymentValuesComeFromTheSettings) {
    // Keys without a flavor name belong to the current flavor, Taiwan; the others name theirs.
    Settings::Set("env.cheatKey", "abcdefGH");
    Settings::Set("env.serverUrl", "http://tw.local:5000");
    Settings::Set("env.cdnUrl", "http://cdn.tw.local");
    Settings::Set("env.Singapore.serverUrl", "http://sg.local:5000");
    Settings::Set("env.develop.serverUrldev", "http://dev.local:5000");
    Settings::Set("env.korea_global.serverUrl", "http://kr.local:5000");
    ENV::ResetForTests();
    EXPECT_EQ(ENV::now().cheatKey, "abcdefGH");
    EXPECT_EQ(ENV::now().serverUrl, "http://tw.local:5000");
    EXPECT_EQ(ENV::now().cdnUrl, "http://cdn.tw.local");
    // Only Singapore's serverUrl was set, and it answers for serverUrldev too.
    EXPECT_EQ(ENV::Singapore().serverUrldev, "http://sg.local:5000") << "one backend for both";
    EXPECT_EQ(ENV::develop().serverUrl, "http://sg.local:5000") << "development releases to Singapore";
    EXPECT_EQ(ENV::develop().serverUrldev, "http://dev.local:5000");
    // The cdnUrl set above without a flavor name does not spread to other flavors.
    EXPECT_EQ(ENV::develop().cdnUrl, "");
    // Its key was set above and is ignored.
    EXPECT_EQ(ENV::korea_global().serverUrl, "") << "Korea-global has no backend";
}
}  // namespace
