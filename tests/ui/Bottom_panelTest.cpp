#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiInput.h"
#include "tests/ui/HudFixture.h"
#include "tests/ui/TestPopups.h"
#include "ui/MenuPanelRegistry.h"
#include "ui/PopupRegistry.h"

namespace {
// These names are the registry keys and must match the panel names in the cases of the menu button
// test.
constexpr const char* MenuPanels[] = {"libraryPanel", "skill_select_panel", "matePanel", "dungeon_panel",
                                      "new_shop_Panel"};
constexpr const char* TogglePops[] = {"pvpPop"};

// The bottom bar over stand-in menu panels, a stand-in PvP pop-up and the alchemy screen.
class Bottom_panelTest : public HudFixture {
protected:
    void SetUp() override {
        for (const char* name : MenuPanels)
            MenuPanelRegistry::Register(name, [](GameObject& panel) { panel.SetActive(false); });
        for (const char* name : TogglePops) PopupRegistry::Register(name, TestPopup::Template);
        HudFixture::SetUp();
        // These two numbers come back in the "STAGE 5 - 10" notice that a locked PvP button gives.
        // The row is set after the base SetUp, which clears the world first.
        UnlockData::SetRowForTests(UnlockContentType::PVP, 5, 10);
        bar = holder->bottom_panel.Get();
        Frames(1);
    }
    void TearDown() override {
        HudFixture::TearDown();
        for (const char* name : MenuPanels) MenuPanelRegistry::Unregister(name);
        for (const char* name : TogglePops) PopupRegistry::Unregister(name);
    }

    // Takes the bare button name and adds the bar's path. Callers assert the result, so a tap that
    // fails ends the test before the later checks can mislead.
    static bool Tap(const std::string& button) { return UiInput::TapButton("bottom_panel/" + button); }
    // Collects every lit index in ascending order, so comparing with a one-element list also
    // proves that no other icon is lit.
    std::vector<int> Lit() const {
        std::vector<int> lit;
        for (int i = 0; i < Bottom_panel::ButtonCount; ++i)
            if (bar->IsIconOn(i)) lit.push_back(i);
        return lit;
    }
    // A pop-up the registry does not have yet counts as closed, and so does one under a hidden
    // parent.
    bool Open(const char* pop) const {
        Popups* shown = registry->Existing(pop);
        return shown && shown->gameObject().activeInHierarchy();
    }

    void Show(const char* pop) const { registry->GetPopup(pop)->Show(50); }

    Bottom_panel* bar = nullptr;
};
}  // namespace

TEST_F(Bottom_panelTest, MarkingLightsOneIconAndFreesEveryButton) {
    EXPECT_EQ(Lit(), std::vector<int>{0}) << "the upgrade button starts lit";
    // Disabled first, so the check at the end can show that marking enables the buttons again.
    for (const auto& button : bar->list_bottom_menu_button) button->interactable = false;
    bar->On_button_setting(3);
    EXPECT_EQ(Lit(), std::vector<int>{3});
    // The on and off sprites sit in two lists that share the button's index.
    EXPECT_EQ(bar->list_bottom_menu_icon[3]->sprite, bar->botomMenuOnImageList[3]);
    EXPECT_EQ(bar->list_bottom_menu_icon[0]->sprite, bar->botomMenuOffImageList[0]);

    // An index of -1 lights nothing, yet the buttons still have to stay usable.
    bar->On_button_setting(-1);
    EXPECT_EQ(bar->active_bottom_menu, -1);
    EXPECT_TRUE(Lit().empty());
    for (const auto& button : bar->list_bottom_menu_button) EXPECT_TRUE(button->interactable);
}

TEST_F(Bottom_panelTest, MenuButtonsOpenTheirPanelsAndLightTheirIcon) {
    struct Case {
        const char* button;
        const char* panel;
        int lit;
    };
    // The taps follow one another without a reset. Library, skill and mate share icon 1, and the
    // upgrade button comes last because it has no panel of its own and must clear the one left by
    // the mate button.
    const Case cases[] = {
        {"shopButton", "new_shop_Panel", 5},  {"dungeonButton", "dungeon_panel", 4},
        {"libraryButton", "libraryPanel", 1}, {"skillButton", "skill_select_panel", 1},
        {"mateButton", "matePanel", 1},       {"upgradeButton", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(Tap(c.button));
        EXPECT_EQ(Lit(), std::vector<int>{c.lit});
        if (c.panel) {
            EXPECT_EQ(root->active_bottom_panel.Get(), holder->GetPanel(c.panel));
        } else {
            EXPECT_EQ(root->active_bottom_panel.Get(), nullptr);
        }
    }
}

TEST_F(Bottom_panelTest, PvpButtonWaitsForItsUnlockThenTogglesThePopupAndClosesAlchemy) {
    // While locked, the tap only gives the notice: no pop-up opens and the light stays on the
    // upgrades.
    ASSERT_TRUE(Tap("pvpButton"));
    EXPECT_EQ(Notice(), "This content opens after STAGE 5 - 10");
    EXPECT_FALSE(Open("pvpPop"));
    EXPECT_EQ(Lit(), std::vector<int>{0});

    // From here PvP (icon 9) and alchemy (icon 8) exclude each other: opening one closes the
    // other.
    UnlockPop::UnlockForTests(UnlockContentType::PVP);
    ASSERT_TRUE(Tap("alchemyButton"));
    EXPECT_TRUE(Open("alchemyPanel")) << "a closed alchemy screen opens itself";
    EXPECT_EQ(Lit(), std::vector<int>{8});
    ASSERT_TRUE(Tap("pvpButton"));
    EXPECT_FALSE(Open("alchemyPanel")) << "alchemy gives way to PvP";
    EXPECT_TRUE(Open("pvpPop"));
    EXPECT_EQ(Lit(), std::vector<int>{9});

    ASSERT_TRUE(Tap("pvpButton"));
    EXPECT_FALSE(Open("pvpPop")) << "an open PvP pop-up closes itself";
    EXPECT_EQ(Lit(), std::vector<int>{0}) << "back on the upgrades";
    // Reopens PvP to test the opposite direction, with alchemy replacing it.
    ASSERT_TRUE(Tap("pvpButton"));
    ASSERT_TRUE(Tap("alchemyButton"));
    EXPECT_FALSE(Open("pvpPop")) << "PvP gives way to alchemy";
    EXPECT_TRUE(Open("alchemyPanel"));
    ASSERT_TRUE(Tap("alchemyButton"));
    EXPECT_FALSE(Open("alchemyPanel")) << "an open alchemy screen closes itself";
    EXPECT_EQ(Lit(), std::vector<int>{0}) << "back on the upgrades";
}
