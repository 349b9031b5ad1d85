/*
 * Covers the waiting spinner, which lies above other pop-ups without taking over their canvas
 * order or the back key. The tests show it over testPopA and read the canvas order, the parent
 * area and the back-key stack; the last one measures its rotation against game time.
 */
#include <gtest/gtest.h>

#include "battle/GameManager.h"
#include "engine/core/Time.h"
#include "tests/ui/GameUiFixture.h"
#include "tests/ui/TestPopups.h"
#include "ui/PendingPOp.h"

namespace {
class PendingPOpTest : public GameUiFixture {
protected:
    PendingPOp& Spinner() { return *registry->pendingPOp(); }
    TestPopup& Pop(const char* name) { return *registry->Get<TestPopup>(name); }
};
}  // namespace

TEST_F(PendingPOpTest, ShowsOnTheTopAreaWithoutOrderOrBackKeyEntry) {
    TestPopup& a = Pop("testPopA");
    a.Show(50);
    PendingPOp& spinner = Spinner();
    spinner.Show(32000);
    EXPECT_EQ(spinner.gameObject().parent(), &registry->topRect->gameObject());
    EXPECT_EQ(showOrder(), 50) << "the show canvas keeps the order of the pop-up below";
    EXPECT_EQ(Popups::GetCurrentPopup(), &spinner);
    // Back-key entries arrive a frame after the show, so the stack is counted after a step.
    Step();
    EXPECT_EQ(GameManager::backKeyStack.size(), 1u) << "only a's entry";

    GameManager::BackKeyAction(true);
    EXPECT_EQ(a.state, PopupState::Hide);
    EXPECT_EQ(spinner.state, PopupState::Show) << "the back key cannot close the spinner";
}

TEST_F(PendingPOpTest, HidingTheSpinnerRestoresTheOrderOfThePopupOnTop) {
    TestPopup& a = Pop("testPopA");
    a.Show(50);
    PendingPOp& spinner = Spinner();
    spinner.Show(32000);
    // A wrong order is planted and the alarm flag cleared, so 50 and true can come from Hide
    // alone.
    registry->showCanvas->sortingOrder = 3;
    AlarmRed::alarmChange = false;
    spinner.Hide();
    EXPECT_EQ(showOrder(), 50);
    EXPECT_TRUE(AlarmRed::alarmChange);
    EXPECT_EQ(spinner.gameObject().parent(), &registry->hideRect->gameObject());
}

TEST_F(PendingPOpTest, WithTheSpinnerOnTopAHideGivesTheCanvasTheSpinnersUnsetOrder) {
    TestPopup& a = Pop("testPopA");
    a.Show(50);
    Spinner().Show(32000);
    a.Hide();
    // Hiding a leaves the spinner on top, so the canvas takes the spinner's 0 and not the 32000
    // given to Show.
    EXPECT_EQ(showOrder(), 0) << "its own show step never sets setSortorder";
}

TEST_F(PendingPOpTest, TurnsHalfATurnPerSecondOfGameTimeAndStandsStillWhilePaused) {
    PendingPOp& spinner = Spinner();
    spinner.Show(32000);
    Step();
    RectTransform& image = spinner.loadingObj->rectTransform();
    const float start = image.localEulerAngles.z;
    Step(10);
    EXPECT_NEAR(image.localEulerAngles.z - start, -180.0f, 1e-3);

    GameManager::pauseClaim = true;
    // One step lets the pause take hold before the angle is noted. After that a second turns 180 /
    // 1,000,000 degrees, far below the tolerance.
    Step();
    const float paused = image.localEulerAngles.z;
    Step(10);
    EXPECT_NEAR(image.localEulerAngles.z, paused, 1e-2) << "the pause leaves a millionth of the game time";
}
