/*
 * Drives the drawing game through the screens around it: the menu opens its panel, and a run ends
 * either by the exit button or by the game's own result. Each test first sets the saved user data,
 * lets frames pass, then compares tickets, play count and high score. Leaving early must change
 * none of them, while a finished game spends one play and pays its reward before the confirm
 * button leads back.
 */
#include <gtest/gtest.h>

#include "minigames/ConcenGamePop.h"
#include "minigames/DrawingGame.h"
#include "tests/minigames/RambleFixture.h"

namespace {
// The real drawing game in the game scene, opened from the mini-game menu.
class DrawingGameRambleTest : public RambleFixture {
protected:
    void SetUp() override {
        RambleFixture::SetUp();
        // The base set-up has to run first; then the name is freed and bound to
        // DrawingGame::Template, so the menu's button opens the actual game.
        MenuPanelRegistry::Unregister("drawingGame");
        MenuPanelRegistry::Register("drawingGame", DrawingGame::Template);
        DrawingGame::ResetForTests();
    }
    void TearDown() override {
        DrawingGame::ResetForTests();
        RambleFixture::TearDown();
    }

    DrawingGame& OpenGame() {
        OpenMenu();
        EXPECT_TRUE(Tap("row3/playButton"));
        Frames(1);
        GameObject* panel = Panel("drawingGame");
        EXPECT_TRUE(panel && panel->activeInHierarchy());
        return *panel->GetComponent<DrawingGame>();
    }
};
}  // namespace

TEST_F(DrawingGameRambleTest, TheExitLeavesMidGameForTheRambleViewSpendingNothing) {
    NewUserInfo& user = Data::pbData.newUserInfo;
    // A full count: no refill comes between.
    user.drawGameCount = 3;
    user.drawHigh = 40;
    DrawingGame& game = OpenGame();
    EXPECT_EQ(Mode(), 10);
    // Four seconds at sixty frames a second, enough for the three-second countdown to end.
    Frames(240);
    ASSERT_TRUE(DrawingGame::isPlaying);
    // 300 would beat the stored 40, so an exit that settled the run like a finished game would
    // show in drawHigh below.
    game.score = 300;
    ASSERT_TRUE(UiInput::TapButton("drawingGame/exitButton"));
    Frames(2);
    EXPECT_FALSE(DrawingGame::isPlaying);
    EXPECT_FALSE(Panel("drawingGame")->activeInHierarchy());
    ExpectOnRambleView();
    EXPECT_EQ(user.drawGameCount, 3);
    EXPECT_EQ(user.drawHigh, 40);
    EXPECT_EQ(user.summonTicketList[3], 0);
}

TEST_F(DrawingGameRambleTest, AnUntouchedGameScoresNothingPaysOneTicketAndItsConfirmEndsOnTheRambleView) {
    NewUserInfo& user = Data::pbData.newUserInfo;
    user.drawGameCount = 3;
    OpenGame();
    // Six monsters of the first waves reach the puppy within a minute.
    ASSERT_TRUE(StepUntil([] { return ConcenGamePop::Get() && ConcenGamePop::Get()->gameObject().activeInHierarchy(); },
                          60 * 60));
    EXPECT_FALSE(DrawingGame::isPlaying);
    EXPECT_EQ(ConcenGamePop::Get()->lastReward, 1);
    EXPECT_EQ(user.summonTicketList[3], 1);
    EXPECT_EQ(user.drawGameCount, 2);
    EXPECT_EQ(user.drawHigh, 0) << "0 beats no high score";
    EXPECT_TRUE(Panel("drawingGame")->activeInHierarchy()) << "the finished game stays under its result";
    ASSERT_TRUE(UiInput::TapButton("concenGamePop/panel/confirmButton"));
    Frames(2);
    EXPECT_FALSE(Panel("drawingGame")->activeInHierarchy());
    ExpectOnRambleView();
}
