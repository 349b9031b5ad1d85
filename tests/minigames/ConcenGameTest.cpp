/*
 * Plays the matching game frame by frame, from the countdown through presses and locks to the
 * clock running out, and checks the result it hands to the pop-up. Activating the panel starts a
 * round; StartPlay steps past the countdown, and presses then go in through _OnClickButton or the
 * arrow keys. The tests write targetNums directly to know which kind is under the aim. Score,
 * isMove and stun carry over from one press to the next, so the order of presses and steps
 * matters. The last test covers the fitting of the two backgrounds to the panel's height.
 */
#include <regex>
#include <string>
#include <vector>

#include "data/Data.h"
#include "engine/core/Input.h"
#include "minigames/ConcenGame.h"
#include "minigames/ConcenGamePop.h"
#include "tests/minigames/PlayedGameFixture.h"

namespace {
class ConcenGameTest : public PlayedGameFixture {
protected:
    void SetUp() override {
        PlayedGameFixture::SetUp();
        // One ticket for the result to spend when the clock runs out.
        Data::pbData.newUserInfo.concenGameCount = 1;
        GameObject& panel = GameObject::Instantiate(ConcenGame::Template);
        game = panel.GetComponent<ConcenGame>();
        ASSERT_NE(game, nullptr);
        panel.SetActive(true);
    }

    void StepSeconds(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest whole frame, so a quotient just under a
        // whole number does not lose a frame.
        for (int i = 0; i < static_cast<int>(seconds / FrameSeconds + 0.5); ++i) Engine::Step(FrameSeconds);
    }
    // Past the countdown, with the buttons unlocked.
    void StartPlay() {
        // The countdown takes 3 seconds and the buttons open a frame after it, so the extra 0.1
        // covers both. A failed ASSERT here leaves this helper but not the test that called it.
        StepSeconds(3.1);
        ASSERT_TRUE(game->start);
        ASSERT_FALSE(game->stun);
    }
    bool ButtonsOpen() const {
        for (const auto& button : game->btns) {
            if (!button->interactable) return false;
        }
        return true;
    }
    // Presses the kind that comes under the aim once a pending slide is finished.
    void PressMatch() {
        // With a slide pending, the press moves the kinds one slot left before it compares, so the
        // kind to press is still one slot to the right of the aim.
        game->_OnClickButton(game->targetNums[static_cast<size_t>(ConcenGame::AimSlot + (game->isMove ? 1 : 0))]);
    }
    std::string Aim() const { return game->aimImage->sprite; }

    ConcenGame* game = nullptr;
};

TEST_F(ConcenGameTest, CountsDownThreeSecondsWithTheButtonsLockedAndIgnoresPressesMeanwhile) {
    EXPECT_EQ(game->timerText->text->text, "30.00");
    EXPECT_FALSE(ButtonsOpen());
    ASSERT_EQ(game->targetNums.size(), game->targetImages.size());
    std::vector<std::string> shown;
    // The limit of 200 frames ends the loop even if play never starts. Each frame presses the kind
    // under the aim as well as an arrow, so a press that got through would raise the score.
    for (int frame = 0; frame < 200 && !game->start; ++frame) {
        game->_OnClickButton(game->targetNums[ConcenGame::AimSlot]);
        Input::PressKey(KeyCode::LeftArrow);
        Engine::Step(FrameSeconds);
        const std::string text = game->countdownText->text->text;
        // Keeps a text just when it changes, which turns many frames into the sequence 3, 2, 1 and
        // empty.
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", ""}));
    EXPECT_EQ(game->score, 0) << "presses in the countdown count nothing";
    EXPECT_FALSE(game->isMove);
    EXPECT_EQ(game->gametime, 30.0f) << "the clock starts with play";
    EXPECT_FALSE(ButtonsOpen()) << "they open in the frame after play begins";
    Engine::Step(FrameSeconds);
    EXPECT_TRUE(ButtonsOpen());
}

// Each press first finishes the slide a match left pending (the kinds move one slot left), then compares with
// the kind under the aim; a mismatch locks the buttons for 1 second.
TEST_F(ConcenGameTest, MatchesSlideTheConveyorAndAMismatchLocksOneSecond) {
    StartPlay();
    // Neighbouring slots differ, so each shift by one puts another kind under the aim: 0 at first,
    // then 1, then 2.
    game->targetNums = {0, 1, 2, 0, 1, 2, 0};

    game->_OnClickButton(0);
    EXPECT_EQ(game->score, 1);
    EXPECT_TRUE(game->isMove);
    EXPECT_EQ(Aim(), "concen_aim_match");
    StepSeconds(0.5);
    EXPECT_NEAR(game->moveTarget->anchoredPosition.x, -ConcenGame::SlideDistance, 1.0f) << "slid and held there";
    EXPECT_EQ(Aim(), "concen_aim") << "the match mark shows 0.2 s";

    game->_OnClickButton(1);
    EXPECT_EQ(game->score, 2) << "compared after the shift: 1 came under the aim";
    EXPECT_EQ(game->moveTarget->anchoredPosition.x, 0.0f) << "snapped back, sliding anew";
    // The row 0, 1, 2, 0, 1, 2, 0 moved left by one begins with 1, 2, 0, 1, 2. The end of the row,
    // where a new kind comes in, is left out of the comparison.
    EXPECT_EQ((std::vector<int>(game->targetNums.begin(), game->targetNums.begin() + 5)),
              (std::vector<int>{1, 2, 0, 1, 2}));
    // Slot 0 now holds kind 1, which is drawn with the armor sprite chosen by n_armor; the images
    // must follow the shifted numbers.
    EXPECT_EQ(game->targetImages[0]->sprite, game->armorSprite[static_cast<size_t>(game->n_armor)]);

    game->_OnClickButton(0);
    EXPECT_EQ(game->score, 2) << "2 is under the aim now";
    EXPECT_FALSE(game->isMove) << "the pending slide was finished and no new one starts";
    EXPECT_EQ(game->targetNums[ConcenGame::AimSlot], 2);
    EXPECT_EQ(Aim(), "concen_aim_miss");
    EXPECT_FALSE(ButtonsOpen());

    const std::vector<int> before = game->targetNums;
    // 0.9 seconds is still inside the lock of 1 second, and the 0.2 added below makes 1.1, just
    // past it.
    StepSeconds(0.9);
    game->_OnClickButton(2);
    EXPECT_EQ(game->score, 2) << "a press in the lock is ignored";
    EXPECT_EQ(game->targetNums, before);
    StepSeconds(0.2);
    EXPECT_TRUE(ButtonsOpen());
    EXPECT_EQ(Aim(), "concen_aim");
    game->_OnClickButton(2);
    EXPECT_EQ(game->score, 3);
}

TEST_F(ConcenGameTest, OfTheArrowsPressedInOneFrameOnlyTheFirstOfDownLeftRightCounts) {
    StartPlay();
    struct Case {
        std::vector<KeyCode> keys;
        int kind;
    };
    // The keys are listed against their priority to show that the order of pressing does not
    // count. Down stands for kind 1, left for 0 and right for 2; up does nothing, marked by -1.
    const Case cases[] = {
        {{KeyCode::RightArrow, KeyCode::LeftArrow, KeyCode::DownArrow}, 1},
        {{KeyCode::RightArrow, KeyCode::LeftArrow}, 0},
        {{KeyCode::RightArrow}, 2},
        {{KeyCode::DownArrow, KeyCode::RightArrow}, 1},
        {{KeyCode::UpArrow}, -1},
    };
    for (const Case& c : cases) {
        // Every slot shows the expected kind, so a second press would score too and a wrong one would lock.
        game->targetNums.assign(game->targetImages.size(), c.kind < 0 ? 0 : c.kind);
        // A match in the case before leaves a slide pending, but shifting a row of equal kinds
        // keeps the same kind under the aim. The score runs on through the cases, so the
        // difference is what counts.
        const int before = game->score;
        for (KeyCode key : c.keys) Input::PressKey(key);
        Engine::Step(FrameSeconds);
        EXPECT_EQ(game->score - before, c.kind < 0 ? 0 : 1) << c.kind;
        EXPECT_FALSE(game->stun) << c.kind;
    }
}

TEST_F(ConcenGameTest, TheClockEndsTheGameWithTheResultAndUploadsOnlyANewHighScore) {
    struct Case {
        int high;
        int matches;
        int highAfter;
        std::size_t uploads;
    };
    // Three matches beat a high score of 2 and upload once, but not one of 5. A score of 0 against
    // a high score of 0 is no new record, so nothing is uploaded.
    for (const Case& c : {Case{2, 3, 3, 1}, Case{5, 3, 5, 0}, Case{0, 0, 0, 0}}) {
        NewUserInfo& user = Data::pbData.newUserInfo;
        user.concenHigh = c.high;
        user.concenGameCount = 1;
        const std::size_t uploadsBefore = Uploads();
        // Switching the panel off and on starts a fresh round with its own countdown and a score
        // of 0, in place of the one SetUp or the previous case began.
        game->gameObject().SetActive(false);
        game->gameObject().SetActive(true);
        StartPlay();
        for (int i = 0; i < c.matches; ++i) PressMatch();
        EXPECT_EQ(game->score, c.matches);
        // About 17.6 seconds remain of the 30, since StartPlay also used a little of the clock;
        // the pattern accepts 10.00 to 19.99. The 20 seconds below then run past the end, where
        // the clock must stop at zero.
        StepSeconds(12.34);
        EXPECT_TRUE(std::regex_match(game->timerText->text->text, std::regex("1[0-9]\\.[0-9]{2}")))
            << game->timerText->text->text;
        StepSeconds(20);
        EXPECT_EQ(game->timerText->text->text, "0.00");
        EXPECT_EQ(game->gametime, 0.0f);
        EXPECT_FALSE(ButtonsOpen());
        StepSeconds(5);
        EXPECT_FALSE(ButtonsOpen()) << "locked for good";
        ConcenGamePop* pop = ConcenGamePop::Get();
        ASSERT_NE(pop, nullptr);
        EXPECT_TRUE(pop->gameObject().activeSelf());
        EXPECT_EQ(pop->scoreText->text, "Score : " + std::to_string(c.matches));
        EXPECT_EQ(user.concenGameCount, 0) << "the result spent the ticket";
        EXPECT_EQ(user.concenHigh, c.highAfter);
        EXPECT_EQ(Uploads() - uploadsBefore, c.uploads) << c.high;
        pop->Hide();
    }
}
}  // namespace

namespace {
TEST_F(ConcenGameTest, TheBackgroundsFollowThePanelsHeightKeepingTheirShape) {
    Engine::Step(FrameSeconds);
    RectTransform& top = *game->bgRect[0].Get();
    RectTransform& bottom = *game->bgRect[1].Get();
    // For a height of 2000 the top is 1000 tall and about 1256 wide, the bottom 1280 tall and
    // about 1257 wide.
    auto expectFitted = [&](float height, const char* when) {
        EXPECT_EQ(game->lastFullHeight, height) << when;
        EXPECT_NEAR(top.sizeDelta.y, height * 0.5f, 0.01f) << when;
        EXPECT_NEAR(bottom.sizeDelta.y, height * 0.64f, 0.01f) << when;
        EXPECT_NEAR(top.sizeDelta.x / top.sizeDelta.y, 1080.0f / 860.0f, 1e-3) << when;
        EXPECT_NEAR(bottom.sizeDelta.x / bottom.sizeDelta.y, 1080.0f / 1100.0f, 1e-3) << when;
    };
    const float height = game->fullRect->rect().height;
    ASSERT_GT(height, 0.0f);
    expectFitted(height, "in the first frame");

    // A size no fit would give: if it survives a frame, the backgrounds were not resized while
    // lastFullHeight still matched.
    top.sizeDelta = {10, 10};
    Engine::Step(FrameSeconds);
    EXPECT_EQ(top.sizeDelta, Vector2(10, 10)) << "nothing is resized while the height stays";
    // Puts the 1080 to 860 shape back, so the next fit does not begin from a square.
    top.sizeDelta = {1080, 860};

    // Changing sizeDelta.y with the anchors unmoved changes the height by the same amount, hence
    // height - 300 below.
    game->fullRect->sizeDelta.y -= 300;
    Engine::Step(FrameSeconds);
    expectFitted(height - 300, "after the panel shrank");
}
}  // namespace
