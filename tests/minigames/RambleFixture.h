#pragma once
#include <string>

#include "engine/ui/UiInput.h"
#include "guide/UnlockPop.h"
#include "minigames/MinigamePanel.h"
#include "minigames/RambleMenu.h"
#include "modes/Dungeon_panel.h"
#include "shop/ADManager.h"
#include "shop/New_shop_panel.h"
#include "tests/minigames/MinigameFixture.h"
#include "tests/support/ReadyAds.h"
#include "ui/MainCanvasRef.h"
#include "ui/MenuPanelRegistry.h"
#include "ui/PopupRef.h"
#include "ui/UIManager.h"

// A game panel on the shared frame that only counts its set-ups and hides.
template <GameManager::GAMEMODE Mode, bool Moves>
class CountingGamePanel final : public MinigamePanel {
public:
    // Mode and Moves are template arguments, so the four aliases are four types, and GetComponent
    // with one of them finds only that game's panel.
    CountingGamePanel() : MinigamePanel(Mode, Moves) {}
    // Never set back, so it counts the openings over the panel's whole life.
    int setups = 0;
    int hides = 0;

    static void Template(GameObject& root) {
        root.AddComponent<CountingGamePanel>();
        // Left inactive, so that the panel shows only once the menu opens it.
        root.SetActive(false);
    }

protected:
    void OnShown() override { ++setups; }
    void OnHidden() override { ++hides; }
};

using WalkStandIn = CountingGamePanel<GameManager::GAMEMODE::MINIGAME_TREASURE, true>;
using ConcenStandIn = CountingGamePanel<GameManager::GAMEMODE::MINIGAME_CONCENTRATION, true>;
using RecruitStandIn = CountingGamePanel<GameManager::GAMEMODE::MINIGAME_RECRUIT, true>;
using DrawingStandIn = CountingGamePanel<GameManager::GAMEMODE::MINIGAME_DRAWING, false>;

// The game scene with the real dungeon tab and shop, the walk and the three games as counting panels, every
// mini-game unlocked, advertisements ready and the server clock set.
class RambleFixture : public MinigameFixture {
protected:
    // TearDown unregisters by this list while SetUp registers one by one; a game panel added there
    // has to be named here too, or it stays registered after the test.
    static constexpr const char* Panels[] = {"walkPanel", "concengame", "recruitGame", "drawingGame"};

    void SetUp() override {
        MenuPanelRegistry::Register("dungeon_panel", Dungeon_panel::Template, Dungeon_panel::SetVisible);
        MenuPanelRegistry::Register("new_shop_Panel", New_shop_panel::Template, New_shop_panel::SetVisible);
        MenuPanelRegistry::Register("walkPanel", WalkStandIn::Template);
        MenuPanelRegistry::Register("concengame", ConcenStandIn::Template);
        MenuPanelRegistry::Register("recruitGame", RecruitStandIn::Template);
        MenuPanelRegistry::Register("drawingGame", DrawingStandIn::Template);
        MinigameFixture::SetUp();
        // Terms and the count of advertisements shown are static, so they start from nothing for
        // each test.
        ADManager::ResetForTests();
        ads = std::make_unique<ReadyAds>(FrameSeconds);
        SetServerTime(DateTime(2026, 3, 1, 12));
        // Tests that need a lock put it back with UnlockData::SetRowForTests.
        for (UnlockContentType type :
             {UnlockContentType::Dungeon, UnlockContentType::Ramble, UnlockContentType::ConcenGame,
              UnlockContentType::RecruitGame, UnlockContentType::SkillGame})
            UnlockPop::UnlockForTests(type);
        // Fetched only after MinigameFixture has built the scene; the pointers own nothing and
        // serve this one test.
        holder = MainCanvasRef::instance();
        root = UIManager::Instance();
        game = GameManager::Instance();
    }

    void TearDown() override {
        // The advertisements go first, while the scene still stands, and the panel names last,
        // after it is torn down.
        ads.reset();
        ADManager::ResetForTests();
        UnlockPop::ResetForTests();
        MinigameFixture::TearDown();
        for (const char* name : Panels) MenuPanelRegistry::Unregister(name);
        MenuPanelRegistry::Unregister("new_shop_Panel");
        MenuPanelRegistry::Unregister("dungeon_panel");
    }

    // Opens the dungeon tab on the mini-game view, as a player does.
    RambleMenu& OpenMenu() {
        EXPECT_TRUE(UiInput::TapButton("bottom_panel/dungeonButton"));
        EXPECT_TRUE(UiInput::TapButton("dungeon_panel/topBtn1"));
        Frames(1);
        RambleMenu* menu = RambleMenu::Find();
        EXPECT_NE(menu, nullptr);
        return *menu;
    }

    // The path starts at the row: row0 is the walk, row1 concentration, row2 recruit and row3
    // drawing.
    static bool Tap(const std::string& path) {
        return UiInput::TapButton("dungeon_panel/rambleView/rambleMenu/" + path);
    }
    static void Frames(int frames) {
        for (int i = 0; i < frames; ++i) Engine::Step(FrameSeconds);
    }

    // The text counts only while its image is on, so a notice already gone reads as empty.
    std::string Notice() const {
        return root->simpleNoticeImage->activeSelf() ? root->simpleNoticeText->text : std::string();
    }
    int Mode() const { return game->Mode(); }
    GameObject* Panel(const char* name) const { return holder->GetPanel(name); }
    Dungeon_panel& Hub() const { return *holder->dungeon_panel()->GetComponent<Dungeon_panel>(); }
    // Only the mini-game view of the dungeon tab shows, the tab is the active bottom panel and its button is lit.
    void ExpectOnRambleView() const {
        GameObject* hub = holder->dungeon_panel();
        EXPECT_TRUE(hub->activeInHierarchy());
        EXPECT_FALSE(Hub().showViews[0]->activeSelf()) << "the dungeon list is hidden";
        EXPECT_TRUE(Hub().showViews[1]->activeSelf());
        EXPECT_EQ(root->active_bottom_panel.Get(), hub);
        EXPECT_EQ(root->bottom_panel()->active_bottom_menu, 4);
        // Mode 0 is the stage, so a game that closed without giving its mode back fails here.
        EXPECT_EQ(Mode(), 0);
    }

    std::unique_ptr<ReadyAds> ads;
    MainCanvasRef* holder = nullptr;
    UIManager* root = nullptr;
    GameManager* game = nullptr;
};
