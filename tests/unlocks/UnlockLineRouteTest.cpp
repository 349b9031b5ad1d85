/*
 * Drives unlock lines, HUD shortcuts and menu buttons by taps and direct calls, and checks which
 * screen comes up. The fixture builds one far-advanced scene, and its helpers read the outcome
 * back from the HUD, the main canvas and the panels' own state. The tests are tables of cases run
 * in a loop: act, let Settle pass, check, close the popups. The cases of one test share a scene,
 * so what a case leaves open is seen by the next one. The last test also works the other way
 * round, from the buttons it finds on screen to the rows of its table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/render/DrawListBuilder.h"
#include "engine/ui/Button.h"
#include "growth/Library_panel.h"
#include "minigames/RambleMenu.h"
#include "modes/Dungeon_panel.h"
#include "shop/New_shop_panel.h"
#include "social/RankPop.h"
#include "tests/support/GameSceneFixture.h"
#include "ui/Game_panel.h"
#include "ui/MainCanvasRef.h"
#include "ui/Menu_Hamberg.h"

namespace {
using U = UnlockContentType;

// A player past the last unlock row, so every screen a line leads to is open.
class UnlockLineRouteTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Build(27, 8);
        // Looked up after Build, which sets up the scene the HUD belongs to. A failed ASSERT in
        // SetUp keeps the test body from running, so the tests use hud without a null check of
        // their own.
        hud = Game_panel::Instance();
        ASSERT_NE(hud, nullptr);
    }

    // Fills in only the type and the English text; the other fields keep their defaults. The short
    // step gives the HUD time to put the line up before a caller counts or taps it.
    void ShowLine(U type) {
        UnlockData row;
        row.type = type;
        row.desEn = "Now open!";
        hud->ShowUnlockNotice(row);
        StepSeconds(0.1);
    }
    // Counts the lines of one content that are switched on. A line that was hidden but still hangs
    // under the align object is left out, and so is a child without an UnlockLine. Comparing the
    // type lets a test tell two contents' lines apart while both are up.
    int ShownLines(U type) const {
        int shown = 0;
        GameObject& lines = hud->unlockLineAlign->gameObject();
        for (int i = 0; i < lines.childCount(); ++i) {
            const UnlockLine* line = lines.GetChild(i)->GetComponent<UnlockLine>();
            if (line && line->gameObject().activeSelf() && line->thisdata.type == type) ++shown;
        }
        return shown;
    }
    // A panel the canvas does not know reads as not shown instead of crashing. activeInHierarchy
    // also demands that the parents are active, so a panel under a hidden parent does not count.
    static bool PanelShown(std::string_view name) {
        GameObject* panel = MainCanvasRef::instance()->GetPanel(name);
        return panel && panel->activeInHierarchy();
    }
    // This and MiniGameView go through Instance() without a null check. The conditions below ask
    // PanelShown first and join with &&, so neither runs until its panel is up.
    static int ShopMenu() { return New_shop_panel::Instance()->current_menu_index; }
    static bool MiniGameView() { return Dungeon_panel::Instance()->rambleMenu->gameObject().activeInHierarchy(); }

    // Long enough for a screen's opening animation.
    static constexpr double Settle = 0.3;
    // Borrowed from the scene and set anew for each test; nothing here deletes it.
    Game_panel* hud = nullptr;
};
}  // namespace

TEST_F(UnlockLineRouteTest, EachLineClosesThePopupsAndOpensItsContent) {
    // The chat line is the chat's own; a stand-in button counts its touches.
    int chatTouches = 0;
    // The button is created only when the HUD has none, so the Chat row has something to touch in
    // either case. It hangs under the HUD's own object.
    if (!hud->chatButton) {
        GameObject& chat = GameObject::Create("chatLine", &hud->gameObject());
        hud->chatButton = &chat.AddComponent<Button>();
    }
    // The counter is captured by reference and not reset between cases. The Chat row wants exactly
    // 1, so a touch caused by an earlier row would fail it just as a missing one would.
    hud->chatButton->onClick.AddListener([&chatTouches] { ++chatTouches; });

    // No screen a line leads to; the stage's own pop-ups (a defeat's, an offer) may come up meanwhile.
    const std::function<bool()> nothing = [] {
        // One listed popup on screen is enough to fail. configPop is not listed because the loop
        // opens and checks it itself.
        for (const char* screen : {"passPopup", "friendPanelV2", "eventPop", "idleRewardPanel", "collectionPanel",
                                   "monthAttendPop", "playtimePanel", RankPop::Name, "pvpPop"})
            if (Shown(screen)) return false;
        return !UIManager::Instance()->active_bottom_panel;
    };
    // Rows run from top to bottom in one scene. The panel a line opens is judged by state that
    // outlives the tap, such as lastLibraryPanel, which is why the puppy row follows the equipment
    // row: the value has to go from 1 back to 0.
    const struct {
        U type;
        std::function<bool()> opened;
    } cases[] = {
        {U::Equip2, [] { return PanelShown("libraryPanel") && Library_panel::Instance()->lastLibraryPanel == 1; }},
        // After the equipment tab, the puppy tab again.
        {U::Puppy2, [] { return PanelShown("libraryPanel") && Library_panel::Instance()->lastLibraryPanel == 0; }},
        {U::Mate1, [] { return PanelShown("matePanel"); }},
        {U::Skill4, [] { return PanelShown("skill_select_panel"); }},
        {U::Dungeon_Boss, [] { return PanelShown("dungeon_panel"); }},
        {U::RecruitGame, [] { return PanelShown("dungeon_panel") && MiniGameView(); }},
        {U::Shop, [] { return PanelShown("new_shop_Panel"); }},
        {U::Shop_Bone, [] { return PanelShown("new_shop_Panel") && ShopMenu() == New_shop_panel::BoneMenu; }},
        {U::Shop_Equip, [] { return PanelShown("new_shop_Panel") && ShopMenu() == New_shop_panel::SummonMenu; }},
        {U::Pass, [] { return Shown("passPopup"); }},
        {U::Friend, [] { return Shown("friendPanelV2"); }},
        {U::eventIcon, [] { return Shown("eventPop"); }},
        {U::IdleGift, [] { return Shown("idleRewardPanel"); }},
        {U::Collection, [] { return Shown("collectionPanel"); }},
        {U::MonthAttend, [] { return Shown("monthAttendPop"); }},
        {U::PlayTimeReward, [] { return Shown("playtimePanel"); }},
        // Offline, the ranking closes again at its first failed call.
        {U::Ranking, [] { return RankPop::lastSetupType == RankPop::RTYPE_POWER_RANKING; }},
        {U::Chat, [&chatTouches] { return chatTouches == 1; }},
        {U::HardTimeBtn, nothing},
        {U::None, nothing},
        {U::AdBuff, nothing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Puts a popup up first, so that the check for a closed configPop after the tap has
        // something to prove. Without it that check would hold even if the line closed nothing.
        PopupRef::inst()->GetPopup("configPop")->Show(50);
        ShowLine(c.type);
        // The tap path below names no content, so the test makes sure the line is up before
        // touching it. An ASSERT ends the whole test here, while the EXPECTs after the tap let the
        // remaining rows run.
        ASSERT_EQ(ShownLines(c.type), 1);
        ASSERT_TRUE(UiInput::TapButton("unlockLineAlign/unlockLine"));
        StepSeconds(Settle);
        EXPECT_EQ(ShownLines(c.type), 0);
        EXPECT_FALSE(Shown("configPop"));
        EXPECT_TRUE(c.opened());

        // A static counter that this loop does not reset: a touch without a route fails its own
        // case and shows up in later ones too, so read the first trace.
        EXPECT_EQ(UnlockLine::unroutedTouches, 0);
        // The rows that expect nothing to open depend on this, since a screen left over from an
        // earlier row would make them fail.
        CloseEveryPopup(Settle);
    }
}

// Here the screens are opened by other ways than the line, which is not tapped. The content's line
// must still go away, because the player has now seen what it announces.
TEST_F(UnlockLineRouteTest, EachScreenOfALineTakesItAwayWhenItOpens) {
    PopupRef& registry = *PopupRef::inst();
    UIManager& root = *UIManager::Instance();
    // Looks the menu up at the time of the call rather than when the table is built. The rows hold
    // this lambda by reference, which works because it outlives the loop.
    const auto menu = [&registry] { return registry.Get<Menu_Hamberg>("hambergerMenu"); };
    const struct {
        U type;
        std::function<void()> open;
    } cases[] = {
        {U::eventIcon, [&registry] { registry.GetPopup("eventPop")->Show(50); }},
        {U::Shop_Skill, [&root] { root.OnClickShopPanel(); }},
        {U::Shop_Puppy, [&root] { root.OnClickShopPanel(); }},
        {U::Shop_Bone,
         [&root] {
             // The shop is opened first and then switched to the bone menu. The two rows above
             // stop at opening the shop.
             root.OnClickShopPanel();
             New_shop_panel::Instance()->On_Click_menu(New_shop_panel::BoneMenu, true);
         }},
        {U::Friend, [&registry] { registry.GetPopup("friendPanelV2")->Show(50); }},
        {U::MonthAttend, [&menu] { menu()->_OnClickMonthAttend(); }},
        {U::Collection, [&menu] { menu()->_OnClickCollection(); }},
        {U::PlayTimeReward, [this] { hud->OnClickPlaytimePopup(); }},
        {U::IdleGift, [&registry] { registry.GetPopup("idleRewardPanel")->Show(50); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ShowLine(c.type);
        // The second line is the control. If opening a screen swept away the whole list, the first
        // count would still be 0, but the one for HardTimeBtn would drop from 1 to 0.
        ShowLine(U::HardTimeBtn);
        ASSERT_EQ(ShownLines(c.type), 1);
        c.open();
        StepSeconds(Settle);
        EXPECT_EQ(ShownLines(c.type), 0);
        EXPECT_EQ(ShownLines(U::HardTimeBtn), 1) << "another content's line stays";
        CloseEveryPopup(Settle);
        // Only the control line should be left, so the path finds it. Tapping it takes it away
        // without opening a screen; if it stayed, the next case would add a second one and count 2
        // instead of 1.
        ASSERT_TRUE(UiInput::TapButton("unlockLineAlign/unlockLine"));
    }
}

// Taps the shortcuts by their paths under game_panel/shortcuts. An ASSERT on the tap tells a
// button that is missing or cannot be tapped from one that opens the wrong screen.
TEST_F(UnlockLineRouteTest, EachHudShortcutOpensItsScreen) {
    const struct {
        const char* button;
        std::function<bool()> opened;
    } cases[] = {
        {"dailyQuestButtonHolder/dailyQuestButton", [] { return Shown("dailyQuestPanel"); }},
        {"collectionButtonHolder/collectionButton", [] { return Shown("collectionPanel"); }},
        {"idleButtonHolder/idleButton", [] { return Shown("idleRewardPanel"); }},
        {"passButtonHolder/passButton", [] { return Shown("passPopup"); }},
        {"newbieMissionButtonHolder/newbieMissionButton", [] { return Shown("startMissionPop"); }},
        {"rankingBtnHolder/rankingBtn", [] { return RankPop::lastSetupType == RankPop::RTYPE_POWER_RANKING; }},
        {"PlaytimeButtonHolder/PlaytimeButton", [] { return Shown("playtimePanel"); }},
        {"vipButton", [] { return Shown("puppyClubPopup"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(UiInput::TapButton(std::string("game_panel/shortcuts/") + c.button));
        StepSeconds(Settle);
        EXPECT_TRUE(c.opened());
        CloseEveryPopup(Settle);
    }
}

// Every button of the bottom bar, the side menu, the top bar and the HUD opens the screen its table row names, and
// every such button has a row: a button added later without a route fails here.
TEST_F(UnlockLineRouteTest, EveryBottomBarSideMenuTopBarAndHudButtonOpensItsScreen) {
    // Makes a check for a panel of the bottom bar: the named panel is visible and the UI manager
    // also has a bottom panel active. The pointer is captured by value and the callers pass string
    // literals, so it stays valid for as long as the map.
    const auto bottomPanel = [](const char* name) {
        return [name] { return PanelShown(name) && UIManager::Instance()->active_bottom_panel; };
    };
    // Keys are the ends of button paths, not whole paths, so a row need not spell out the parents
    // above its panel. A key needs enough of the path to be the end of one button's path only, as
    // the search takes the first match in key order.
    const std::map<std::string, std::function<bool()>> routes = {
        // The bottom bar; the upgrade button is the home view: no menu panel over the upgrade rows.
        {"bottom_panel/upgradeButton", [] { return !UIManager::Instance()->active_bottom_panel; }},
        {"bottom_panel/libraryButton", bottomPanel("libraryPanel")},
        {"bottom_panel/skillButton", bottomPanel("skill_select_panel")},
        {"bottom_panel/mateButton", bottomPanel("matePanel")},
        {"bottom_panel/dungeonButton", [] { return PanelShown("dungeon_panel") && !MiniGameView(); }},
        {"bottom_panel/shopButton", bottomPanel("new_shop_Panel")},
        {"bottom_panel/rambleButton", [] { return PanelShown("dungeon_panel") && MiniGameView(); }},
        {"bottom_panel/alchemyButton", [] { return Shown("alchemyPanel"); }},
        {"bottom_panel/pvpButton", [] { return Shown("pvpPop"); }},
        // The side menu, opened first by the top bar's menu button.
        {"menuPanel/settingButton", [] { return Shown("configPop"); }},
        {"menuPanel/postButton", [] { return Shown("mailPop"); }},
        {"menuPanel/eventButton", [] { return Shown("eventPop"); }},
        {"menuPanel/attendanceButton", [] { return Shown("eventPop") && Shown("attendanceEventPopUp"); }},
        {"menuPanel/monthAttendButton", [] { return Shown("monthAttendPop"); }},
        {"menuPanel/rankingButton", [] { return RankPop::lastSetupType == RankPop::RTYPE_POWER_RANKING; }},
        {"menuPanel/collectionButton", [] { return Shown("collectionPanel"); }},
        {"menuPanel/friendButton", [] { return Shown("friendPanelV2"); }},
        {"menuPanel/noticeButton", [] { return Shown("noticePop"); }},
        {"menuPanel/powersaveButton", [] { return Shown("powerSavePop"); }},
        // The top bar.
        {"Top_panel/profileButton", [] { return Shown("profilePanel"); }},
        {"Top_panel/powerDetailButton", [] { return Shown("profilePanel"); }},
        {"Top_panel/HBMenuButton", [] { return Shown("hambergerMenu"); }},
        // The HUD's shortcuts and buttons.
        {"shortcuts/dailyQuestButtonHolder/dailyQuestButton", [] { return Shown("dailyQuestPanel"); }},
        {"shortcuts/collectionButtonHolder/collectionButton", [] { return Shown("collectionPanel"); }},
        {"shortcuts/idleButtonHolder/idleButton", [] { return Shown("idleRewardPanel"); }},
        {"shortcuts/passButtonHolder/passButton", [] { return Shown("passPopup"); }},
        {"shortcuts/newbieMissionButtonHolder/newbieMissionButton", [] { return Shown("startMissionPop"); }},
        {"shortcuts/rankingBtnHolder/rankingBtn", [] { return RankPop::lastSetupType == RankPop::RTYPE_POWER_RANKING; }},
        {"shortcuts/PlaytimeButtonHolder/PlaytimeButton", [] { return Shown("playtimePanel"); }},
        {"shortcuts/rulletEventIconHolder/rulletEventIcon", [] { return Shown("rulletEventPop"); }},
        {"shortcuts/vipButton", [] { return Shown("puppyClubPopup"); }},
        {"shortcuts/openEventButton", [] { return Shown("eventPop"); }},
        {"game_panel/chatButton", [] { return Shown("chatPop"); }},
        {"game_panel/x2Button", [] { return Shown("x2Panel"); }},
        {"game_panel/adBuffIcon", [] { return Shown("buffAdPanel"); }},
        {"packagePanel/firstTimeBtnHolder/firstTimeBtn", [] { return Shown("popPackagesPanel"); }},
        {"packagePanel/superTimeBtnHolder/superTimeBtn", [] { return Shown("popPackagesPanel"); }},
        {"removeAdPanel/experienceRemoveAdButton", [] { return Shown("experienceAdRemovePop"); }},
        // The stage boss's button starts the boss fight, the screen it leads to.
        {"game_panel/bossEnterButton",
         [] { return GameManager::Instance()->currentGameMode == GameManager::GAMEMODE::STAGEBOSSMODE; }},
    };
    // The roulette runs by the server's clock, so the HUD shows its icon.
    ServerManager* server = ServerManager::Instance();
    // An existing manager is reused. A new one gets runsStartRoutine cleared before any time is
    // stepped.
    if (!server) {
        server = &GameObject::Create("ServerManager").AddComponent<ServerManager>();
        server->runsStartRoutine = false;
    }
    // The time set here lies between the start and end of the event below, and the event is
    // switched on. A time outside that span would leave the roulette row without its button.
    server->servertime = DateTime(2026, 6, 1);
    EventSettings::SetData(R"([{"eventname": "rullet_s_puppy", "starttime": "2000-01-01T00:00:00Z",
                                "endtime": "2999-01-01T00:00:00Z", "onoff": "on"}])");
    // Runs after the clock and the event data are in place, so the HUD judges its icons by them.
    // The arguments are the same pair that SetUp gives to Build.
    hud->CheckSystemUnlocked(27, 8);
    StepSeconds(Settle);
    // The buttons a player sees there: active, and not part of a bigger button.
    std::vector<std::string> found;
    // Walks down depth first. An inactive object ends its branch, and so does an interactable
    // button once it is recorded. A button that is not interactable is not recorded, but the walk
    // goes on into its children. It is a std::function because the lambda calls itself by name.
    const std::function<void(const GameObject&)> collect = [&](const GameObject& object) {
        if (!object.activeInHierarchy()) return;
        if (const Button* button = object.GetComponent<Button>(); button && button->interactable) {
            found.push_back(DrawListBuilder::PathOf(object));
            return;
        }
        for (const GameObject* child : object.children()) collect(*child);
    };
    // The side menu has to be open during the walk: collect skips inactive objects, so the
    // menuPanel buttons would otherwise go unseen and their rows would be reported as not shown.
    ASSERT_TRUE(UiInput::TapButton("Top_panel/HBMenuButton"));
    StepSeconds(Settle);
    for (const char* root : {"bottom_panel", "menuPanel", "Top_panel", "game_panel"}) {
        const GameObject* object = GameObject::Find(root);
        ASSERT_NE(object, nullptr) << root;
        for (const GameObject* child : object->children()) collect(*child);
    }
    // The walk kept paths, not object pointers, so closing the menu and opening screens in between
    // does not invalidate the list.
    CloseEveryPopup(Settle);
    std::set<std::string> routed;
    for (const std::string& path : found) {
        SCOPED_TRACE(path);
        // True when the path ends with the row's key. For "game_panel/shortcuts/vipButton" (30
        // characters) and the key "shortcuts/vipButton" (19), the comparison starts at 30 - 19 =
        // 11 and matches. The size test comes first because a key longer than the path would make
        // that subtraction wrap around.
        const auto route = std::find_if(routes.begin(), routes.end(), [&path](const auto& row) {
            return path.size() >= row.first.size() && path.compare(path.size() - row.first.size(), row.first.size(),
                                                                   row.first) == 0;
        });
        // Reported without ending the test, so one run names all the buttons that lack a row. The
        // continue also keeps the end iterator from being used below.
        if (route == routes.end()) {
            ADD_FAILURE() << "a button without a route";
            continue;
        }
        // Noted before the tap: a button that shows but opens the wrong screen fails once, not a
        // second time in the loop at the end.
        routed.insert(route->first);
        // The pass before this one closed the popups, so the side menu has to be opened again
        // before one of its buttons can be tapped.
        if (route->first.starts_with("menuPanel/")) {
            ASSERT_TRUE(UiInput::TapButton("Top_panel/HBMenuButton"));
            StepSeconds(Settle);
        }
        ASSERT_TRUE(UiInput::TapButton(path));
        StepSeconds(Settle);
        EXPECT_TRUE(route->second()) << "the screen it names opens";
        CloseEveryPopup(Settle);
    }
    // Each row's button shows, but an offer's, which shows only while its offer runs.
    for (const auto& [path, opened] : routes) {
        // The reverse check: it catches a row whose button was removed, renamed or hidden, which
        // the loop over found buttons cannot notice.
        if (path.starts_with("packagePanel/") || path.starts_with("removeAdPanel/")) continue;
        EXPECT_TRUE(routed.contains(path)) << path << " is not shown";
    }
}
