/*
 * Checks that the game's own menus, settings and purchase code reach the developer tools only once
 * DevTools::Install has run. The tests run the same action with and without the tools and compare
 * the notice, panel, purchase list or file that results. Some of them also need the build key and
 * the server setting to match, which BecomeTester arranges.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/ProductData.h"
#include "data/ServerSetting.h"
#include "data/dev/DevTools.h"
#include "data/dev/GameCheat.h"
#include "data/dev/TesterPurchaseInfo.h"
#include "shop/IAPFunctions.h"
#include "social/ConfigPop.h"
#include "tests/data/dev/DevToolsFixture.h"
#include "ui/Menu_Hamberg.h"

namespace {
class DevToolsTest : public DevToolsFixture {
protected:
    // Returns an empty text while the notice is hidden, so an old message is not taken for a new
    // one.
    std::string Notice() const {
        return root->simpleNoticeImage->activeSelf() ? root->simpleNoticeText->text : std::string();
    }
    bool CheatShown() const {
        Popups* panel = registry->Existing("gameCheat");
        return panel && panel->gameObject().activeInHierarchy();
    }
};
}  // namespace

TEST_F(DevToolsTest, TheSideMenusSaveButtonTakesASnapshotOnlyWithTheTools) {
    // The pass without the tools has to come first: the second pass installs them, and they stay
    // until TearDown.
    for (const bool installed : {false, true}) {
        if (installed) DevTools::Install();
        Menu_Hamberg* menu = registry->Get<Menu_Hamberg>("hambergerMenu");
        ASSERT_NE(menu, nullptr);
        menu->Show(Menu_Hamberg::PopupSortOrder);
        menu->_OnClickSaveFile();
        EXPECT_EQ(Notice(), installed ? "저장완료" : "") << installed;
        EXPECT_FALSE(menu->gameObject().activeInHierarchy()) << installed;
        EXPECT_EQ(ReadFile("savelistuser-a").has_value(), installed);
    }
}

TEST_F(DevToolsTest, TheSettingsCheatButtonOpensThePanelForTestersWithTheTools) {
    struct Case {
        const char* name;
        bool installed, tester, shown;
    };
    const Case cases[] = {
        {"no tools", false, true, false},
        {"no tester", true, false, false},
        {"tester", true, true, true},
    };
    for (const Case& c : cases) {
        // Takes away the tools a previous row installed, so each row starts without them.
        DevTools::Uninstall();
        if (c.installed) DevTools::Install();
        if (c.tester) {
            BecomeTester();
        } else {
            SetKeys("qwerty", "");
        }
        ConfigPop::_OnClickCheat();
        EXPECT_EQ(CheatShown(), c.shown) << c.name;
        // Hidden again, or the next row could find the panel still open.
        if (Popups* panel = registry->Existing("gameCheat")) panel->Hide();
    }
}

TEST_F(DevToolsTest, TheFirstServerSettingsLoadReadsTheTesterLog) {
    BecomeTester();
    GameCheat::list = {{"user-a", "Meat pack", 2.5f, 1}};
    // Writes the one entry to the log file. The list is cleared in the loop, so an entry found
    // there later was read back from that file.
    TesterPurchaseInfo::SavePurchase();

    for (const bool installed : {false, true}) {
        GameCheat::list.clear();
        // Makes the next GetSetting a first load again, which is the moment the log is read. The
        // second GetSetting finds the settings loaded and leaves the cleared list empty.
        ServerSetting::ResetForTests();
        if (installed) DevTools::Install();
        ServerSetting::GetSetting("shopLock");
        EXPECT_EQ(GameCheat::list.size(), installed ? 1u : 0u) << installed;
        GameCheat::list.clear();
        ServerSetting::GetSetting("shopLock");
        EXPECT_TRUE(GameCheat::list.empty()) << "read once, at the load";
    }
}

TEST_F(DevToolsTest, PurchaseGrantsReachTheTesterLogOnlyWithTheTools) {
    BecomeTester();
    ProductData product;
    product.productName = "Pass";
    product.price = 9.99f;
    IAPFunctions::LogTesterPurchase(product);
    // Being a tester is not enough, since the purchase is not logged until the tools are
    // installed.
    EXPECT_TRUE(GameCheat::list.empty());
    DevTools::Install();
    IAPFunctions::LogTesterPurchase(product);
    ASSERT_EQ(GameCheat::list.size(), 1u);
    EXPECT_EQ(GameCheat::list[0].productName, "Pass");
    EXPECT_TRUE(ReadFile("purchase.json"));
}
