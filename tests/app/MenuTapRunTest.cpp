#include <gtest/gtest.h>
#include <stdlib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/GameRun.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/support/DevServerProcess.h"

namespace {
// A screen the bottom bar or the side menu opens, the README's tap path that opens it, and a control only that
// screen holds, which a tap reaches once it is open.
struct MenuScreen {
    const char* name;
    const char* opener;
    const char* control;
};

const MenuScreen BottomScreens[] = {
    {"upgrade", "bottom_panel/upgradeButton", "upgrade_panel/uu_buttons/uu_button1"},
    {"library", "bottom_panel/libraryButton", "libraryPanel/exitButton"},
    {"skill", "bottom_panel/skillButton", "skill_select_panel/exitButton"},
    {"mate", "bottom_panel/mateButton", "matePanel/exitButton"},
    {"dungeon", "bottom_panel/dungeonButton", "dungeon_panel/topBtn0"},
    {"shop", "bottom_panel/shopButton", "new_shop_Panel/menuButton0"},
    {"ramble", "bottom_panel/rambleButton", "rambleMenu/row0/infoButton"},
    {"alchemy", "bottom_panel/alchemyButton", "alchemyPanel/closeButton"},
    {"pvp", "bottom_panel/pvpButton", "pvpPop/panelBG/closeButton"},
};

// The side menu's entries; the top bar's menu button opens the menu before each, but after the collection, which
// leaves the menu open under it.
struct MenuEntry {
    MenuScreen screen;
    bool menuStaysOpen;
};
const MenuEntry SideMenuEntries[] = {
    {{"settings", "Menu_Hamberg/menuPanel/settingButton", "configPop/panel/closeButton"}, false},
    {{"mail", "Menu_Hamberg/menuPanel/postButton", "mailPop/panel/closeButton"}, false},
    {{"events", "Menu_Hamberg/menuPanel/eventButton", "eventPop/tabBar/closeButton"}, false},
    {{"attendance", "Menu_Hamberg/menuPanel/attendanceButton", "eventPop/tabBar/closeButton"}, false},
    {{"monthly attendance", "Menu_Hamberg/menuPanel/monthAttendButton", "monthAttendPop/panel/closeButton"}, false},
    {{"ranking", "Menu_Hamberg/menuPanel/rankingButton", "rankPop/background/closeButton"}, false},
    {{"collection", "Menu_Hamberg/menuPanel/collectionButton", "collectionPanel/panel/closeButton"}, true},
    {{"friends", "Menu_Hamberg/menuPanel/friendButton", "friendPanelV2/panel/closeButton"}, false},
    {{"notices", "Menu_Hamberg/menuPanel/noticeButton", "noticePop/panel/closeButton"}, false},
};

// A save past the last unlock row, so every entry is open; the folder's first run made the account.
class MenuTapRun : public testing::Test {
protected:
    void SetUp() override {
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        if (test.starts_with("Shots") && !getenv("MENU_SHOTS"))
            GTEST_SKIP() << "MENU_SHOTS=DIR draws each bottom-menu screen into DIR";
        ASSERT_TRUE(devserver.Running()) << devserver.StartError();
        args = "--headless --fast --no-autoplay --data-dir " + folder.path + " --backend " + devserver.BaseUrl();
        const GameRun::Result first = GameRun::Run(args + " --seconds 30" + GameRun::Taps(GuestLogin()));
        ASSERT_EQ(first.exitCode, 0) << first.out;
        ASSERT_TRUE(GameRun::EditSaves(folder.path, [](nlohmann::ordered_json& save) {
            GameRun::MoveTo(save, 27, 8);
            // The offers, the review prompt and the notice board the HUD opens by itself were seen long ago.
            nlohmann::ordered_json& user = save["newUserInfo"];
            // The party fights at 1-1, where it neither falls nor clears a stage during the walk, so no stage
            // change covers the screen.
            user["userChapter"] = user["userStage"] = 1;
            for (const char* seen : {"isShowFirstPurchase", "isShowHardPack", "isShowSuperPack", "isShowMatePack",
                                     "isReview"})
                user[seen] = true;
            save["userEventAttendanceData"]["isNotice"] = true;
        }));
    }

    // docs/guest-login.taps.
    static std::vector<std::pair<std::string, double>> GuestLogin() {
        return {{"Login_panel/GuestButton", 3},
                {"Guest_login_panel/StartButton", 4},
                {"TermsPanel/AllAgreeButton", 12},
                {"skipButton", 26}};
    }

    DevServerProcess devserver;
    const TempFolder folder{"puppyidle-menu-taps"};
    std::string args;
};
}  // namespace

// Each screen's own control takes its tap only while the screen is open; the control closes it or stays in it.
TEST_F(MenuTapRun, EachBottomMenuScreenAndSideMenuEntryOpensByItsTapPath) {
    std::vector<std::pair<std::string, double>> taps;
    double at = 20.0;
    for (const MenuScreen& screen : BottomScreens) {
        // Past the bar's switching cover, which takes taps while a panel slides in.
        taps.emplace_back(screen.opener, at);
        taps.emplace_back(screen.control, at + 1.0);
        at += 2.0;
    }
    // Back to the stage's own view before the side menu.
    taps.emplace_back("bottom_panel/upgradeButton", at);
    at += 1.0;
    bool menuOpen = false;
    for (const auto& [entry, menuStaysOpen] : SideMenuEntries) {
        if (!menuOpen) taps.emplace_back("Top_panel/HBMenuButton", at);
        taps.emplace_back(entry.opener, at + 0.5);
        taps.emplace_back(entry.control, at + 1.5);
        menuOpen = menuStaysOpen;
        at += 2.0;
    }
    const GameRun::Result run = GameRun::Run(args + " --seconds " + std::to_string(at) + GameRun::Taps(taps));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // Every tap reached its control, in order.
    std::size_t from = 0;
    for (const auto& [path, time] : taps) {
        const std::size_t tapped = run.out.find("tapped ", from);
        ASSERT_NE(tapped, std::string::npos) << path << "\n" << run.out;
        const std::string line = run.out.substr(tapped, run.out.find('\n', tapped) - tapped);
        EXPECT_NE(line.find(path), std::string::npos) << line << "\n" << run.out;
        from = tapped + 1;
    }
    EXPECT_EQ(run.out.find("blocked by"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("] error: "), std::string::npos) << run.out;
}

// With MENU_SHOTS=DIR each bottom-menu screen is drawn at phone size into DIR/menu-NAME.png, one run each.
TEST_F(MenuTapRun, ShotsOfTheBottomMenuScreens) {
    const char* shots = getenv("MENU_SHOTS");
    for (const MenuScreen& screen : BottomScreens) {
        const std::string shot = std::string(shots) + "/menu-" + screen.name + ".png";
        const GameRun::Result one = GameRun::Run(args + " --seconds 22 --size 540x960" +
                                                 GameRun::Taps({{screen.opener, 20}}) +
                                                 " --screenshot " + shot);
        EXPECT_EQ(one.exitCode, 0) << one.out;
        EXPECT_NE(one.out.find("screenshot " + shot), std::string::npos) << one.out;
    }
}
