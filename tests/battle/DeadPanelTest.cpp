/*
 * Covers what the player meets after a defeat: the shortcut panel with its locked covers, the
 * offer of a bonus game, and the countdown back to the stage. The tests write progress straight
 * into the saved user data, then ask the panels to refresh or decide. Unlocks and the bonus flag
 * are static, so they outlive a test and are cleared in TearDown.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/DeadPanel.h"
#include "battle/DeadRewardPop.h"
#include "battle/StageDeadPanel.h"
#include "data/Data.h"
#include "guide/UnlockPop.h"
#include "modes/Dungeon_panel.h"
#include "tests/ui/GameUiFixture.h"
#include "ui/MenuPanelRegistry.h"

namespace {
class DeadPanelTest : public GameUiFixture {
protected:
    // The unlocks and isBonus are cleared before the base fixture tears down; left set, they would
    // carry over and change which games the next test finds open.
    void TearDown() override {
        UnlockPop::ResetForTests();
        DeadRewardPop::isBonus = false;
        GameUiFixture::TearDown();
    }
    NewUserInfo& user() { return Data::pbData.newUserInfo; }
    static std::string Text(const ObjectRef<TextMeshPro_OutlineObject>& widget) { return widget->text->text; }
};

TEST_F(DeadPanelTest, CoversHideTheShortcutsStillLocked) {
    struct Case {
        int chapter, stage;
        bool shop, puppy, skill, mate;
    };
    // The rows sit on both sides of each opening point: shop and skill open on reaching 1-5, and
    // the mate only at 10-1, so 10-0 still counts as locked. The puppy shortcut is open in every
    // row.
    const Case cases[] = {
        {1, 4, true, false, true, true},
        {1, 5, false, false, false, true},
        {10, 0, false, false, false, true},
        {10, 1, false, false, false, false},
    };
    GameObject& object = GameObject::Create("deadPanel");
    DeadPanel& panel = DeadPanel::Attach(object);
    for (const Case& c : cases) {
        user().bestChapter = c.chapter;
        user().bestStage = c.stage;
        panel.InitializeCover();
        const bool covered[] = {c.shop, c.puppy, c.skill, c.mate};
        for (int i = 0; i < DeadPanel::ContentsCount; ++i)
            EXPECT_EQ(panel.coverObjects[static_cast<size_t>(i)]->activeSelf(), covered[i])
                << c.chapter << "-" << c.stage << " content " << i;
    }
    // The texts are read with progress back at 1-4, where both the shop and the mate are locked
    // and so name the stage that opens them.
    user().bestChapter = 1;
    user().bestStage = 4;
    panel.InitializeCover();
    EXPECT_EQ(Text(panel.coverTexts[0]), "Open after\nSTAGE 1 - 5");
    EXPECT_EQ(Text(panel.coverTexts[3]), "Open after\nSTAGE 10 - 1");
    EXPECT_EQ(Text(panel.coverTexts[1]), "") << "the puppy cover is never written";
}

TEST_F(DeadPanelTest, TheRewardIsOfferedInTurnOncePerNewBestStage) {
    GameObject& camera = GameObject::Create("MainCamera");
    manager->mainCamera = &camera;
    // Only the games of turns 0 and 1 are unlocked, so a case that lands on turn 2 is refused for
    // its locked game.
    UnlockPop::UnlockForTests(UnlockContentType::ConcenGame);
    UnlockPop::UnlockForTests(UnlockContentType::RecruitGame);
    struct Case {
        int paid, lastStage;
        bool tutorial8, cameraOn;
        int turn;
        bool offered;
    };
    // Best stage 2-3: stage key 203.
    const Case cases[] = {
        {0, 0, true, true, 0, true},    {4, 0, true, true, 1, true},     {2, 0, true, true, 2, false},
        {0, 203, true, true, 0, false}, {0, 202, false, true, 0, false}, {0, 202, true, false, 0, false},
        {21, 0, true, true, 0, false},  {20, 0, true, true, 2, false},
    };
    user().bestChapter = 2;
    user().bestStage = 3;
    EXPECT_EQ(DeadRewardPop::GetStage(), 203);
    for (const Case& c : cases) {
        user().deadRewardCount = c.paid;
        user().lastDeadRewardStage = c.lastStage;
        user().tutorialClearList = c.tutorial8 ? std::vector<int32_t>{3, 8} : std::vector<int32_t>{3};
        camera.SetActive(c.cameraOn);
        EXPECT_EQ(DeadRewardPop::GetTurn(), c.turn);
        EXPECT_EQ(DeadRewardPop::CheckCondition(), c.offered) << "paid " << c.paid << " last " << c.lastStage;
    }
}

TEST_F(DeadPanelTest, ABonusGameRunsUntilItsScreenCloses) {
    auto* pop = registry->Get<DeadRewardPop>("deadRewardPop");
    ASSERT_NE(pop, nullptr);
    // One reward already paid makes it turn 1, the recruit game, so blind 1 is the one lifted.
    user().deadRewardCount = 1;
    pop->Show(50);
    ASSERT_EQ(pop->blinds.size(), 3u);
    EXPECT_TRUE(pop->blinds[0]->gameObject().activeSelf());
    EXPECT_FALSE(pop->blinds[1]->gameObject().activeSelf()) << "the recruit game is on offer";
    // The dungeon tab holds the menu that opens the game; the game is a bare panel here.
    MenuPanelRegistry::Register("dungeon_panel", Dungeon_panel::Template, Dungeon_panel::SetVisible);
    MenuPanelRegistry::Register("recruitGame", [](GameObject& root) { root.SetActive(false); });
    UnlockPop::UnlockForTests(UnlockContentType::RecruitGame);
    pop->_OnClickGame(1);
    EXPECT_EQ(user().recruitGameCount, 1);
    GameObject& game = *holder->recruitGame();
    EXPECT_TRUE(game.activeSelf());
    EXPECT_EQ(pop->state, PopupState::Hide);
    // Several frames pass with the game open to show that the bonus flag lasts as long as the
    // screen does, not just for the frame of the click.
    Step(5);
    EXPECT_TRUE(DeadRewardPop::isBonus);
    game.SetActive(false);
    Step(2);
    EXPECT_FALSE(DeadRewardPop::isBonus);
    MenuPanelRegistry::Unregister("recruitGame");
    MenuPanelRegistry::Unregister("dungeon_panel");
}

// The defeat countdown shows 4 in its first frame, then 3 to 0, and returns to the stage in loop mode about
// 4.5 s after it was shown; its close button cuts it short, but not before the inner panel appeared.
TEST_F(DeadPanelTest, TheDefeatCountdownReturnsToTheStageInLoopMode) {
    struct Case {
        double closeAt;  // seconds after showing; negative: never pressed
        double returnFrom, returnBy;
    };
    constexpr double Frame = 0.05;
    // Pressing at 0.2 s does not return at once but only around 0.5 s, while pressing at 2.0 s
    // returns in about the same frame.
    const Case cases[] = {{-1, 4.45, 4.6}, {0.2, 0.45, 0.6}, {2.0, 1.95, 2.1}};
    for (const Case& c : cases) {
        auto* panel = registry->Get<StageDeadPanel>("stageDeadPanel");
        ASSERT_NE(panel, nullptr);
        // Loop mode is switched off for each case, so finding it on afterwards proves that this
        // return set it.
        manager->isLoop = false;
        panel->Show(50);
        std::vector<std::string> shown;
        double t = 0, returnedAt = -1;
        bool pressed = false;
        while (t < 6 && returnedAt < 0) {
            Step(1, Frame);
            t += Frame;
            const std::string line = Text(panel->secondText);
            // Only changes of the line are kept, so a number that stays up for many frames counts
            // once and the full countdown gives five entries.
            if (!line.empty() && (shown.empty() || shown.back() != line)) shown.push_back(line);
            // Adding 0.05 repeatedly is not exact; the small margin keeps the press in the
            // intended frame instead of one later.
            if (c.closeAt >= 0 && !pressed && t >= c.closeAt - 1e-9) {
                panel->_OnClickClose();
                pressed = true;
            }
            // Checked after the press, so a panel that hides inside _OnClickClose is timed at this
            // same frame. If it never hides, the loop stops at six seconds and returnedAt stays
            // -1, which fails the lower bound.
            if (panel->state == PopupState::Hide) returnedAt = t;
        }
        EXPECT_GE(returnedAt, c.returnFrom) << "close at " << c.closeAt;
        EXPECT_LE(returnedAt, c.returnBy) << "close at " << c.closeAt;
        EXPECT_TRUE(manager->isLoop);
        EXPECT_EQ(manager->currentGameMode, GameManager::GAMEMODE::STAGEMODE);
        if (c.closeAt < 0) {
            ASSERT_EQ(shown.size(), 5u);
            for (int i = 0; i < 5; ++i)
                EXPECT_NE(shown[static_cast<size_t>(i)].find(std::to_string(4 - i)), std::string::npos);
        }
        // Without this, the next case could record the old last line as its first entry.
        panel->secondText->SetText("");
    }
}
}  // namespace
