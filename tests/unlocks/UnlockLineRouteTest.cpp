#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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
        hud = Game_panel::Instance();
        ASSERT_NE(hud, nullptr);
    }

    void ShowLine(U type) {
        UnlockData row;
        row.type = type;
        row.desEn = "Now open!";
        hud->ShowUnlockNotice(row);
        StepSeconds(0.1);
    }
    int ShownLines(U type) const {
        int shown = 0;
        GameObject& lines = hud->unlockLineAlign->gameObject();
        for (int i = 0; i < lines.childCount(); ++i) {
            const UnlockLine* line = lines.GetChild(i)->GetComponent<UnlockLine>();
            if (line && line->gameObject().activeSelf() && line->thisdata.type == type) ++shown;
        }
        return shown;
    }
    static bool PanelShown(std::string_view name) {
        GameObject* panel = MainCanvasRef::instance()->GetPanel(name);
        return panel && panel->activeInHierarchy();
    }
    static int ShopMenu() { return New_shop_panel::Instance()->current_menu_index; }
    static bool MiniGameView() { return Dungeon_panel::Instance()->rambleMenu->gameObject().activeInHierarchy(); }

    // Long enough for a screen's opening animation.
    static constexpr double Settle = 0.3;
    Game_panel* hud = nullptr;
};
}  // namespace

TEST_F(UnlockLineRouteTest, EachLineClosesThePopupsAndOpensItsContent) {
    // The chat line is the chat's own; a stand-in button counts its touches.
    int chatTouches = 0;
    if (!hud->chatButton) {
        GameObject& chat = GameObject::Create("chatLine", &hud->gameObject());
        hud->chatButton = &chat.AddComponent<Button>();
    }
    hud->chatButton->onClick.AddListener([&chatTouches] { ++chatTouches; });

    // No screen a line leads to; the stage's own pop-ups (a defeat's, an offer) may come up meanwhile.
    const std::function<bool()> nothing = [] {
        for (const char* screen : {"passPopup", "friendPanelV2", "eventPop", "idleRewardPanel", "collectionPanel",
                                   "monthAttendPop", "playtimePanel", RankPop::Name, "pvpPop"})
            if (Shown(screen)) return false;
        return !UIManager::Instance()->active_bottom_panel;
    };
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
        PopupRef::inst()->GetPopup("configPop")->Show(50);
        ShowLine(c.type);
        ASSERT_EQ(ShownLines(c.type), 1);
        ASSERT_TRUE(UiInput::TapButton("unlockLineAlign/unlockLine"));
        StepSeconds(Settle);
        EXPECT_EQ(ShownLines(c.type), 0);
        EXPECT_FALSE(Shown("configPop"));
        EXPECT_TRUE(c.opened());

        EXPECT_EQ(UnlockLine::unroutedTouches, 0);
        CloseEveryPopup(Settle);
    }
}

TEST_F(UnlockLineRouteTest, EachScreenOfALineTakesItAwayWhenItOpens) {
    PopupRef& registry = *PopupRef::inst();
    UIManager& root = *UIManager::Instance();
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
        ShowLine(U::HardTimeBtn);
        ASSERT_EQ(ShownLines(c.type), 1);
        c.open();
        StepSeconds(Settle);
        EXPECT_EQ(ShownLines(c.type), 0);
        EXPECT_EQ(ShownLines(U::HardTimeBtn), 1) << "another content's line stays";
        CloseEveryPopup(Settle);
        ASSERT_TRUE(UiInput::TapButton("unlockLineAlign/unlockLine"));
    }
}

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
