/*
 * Checks the shared animation controller on a bare image and on the notice of the UI root. Several
 * effects have two halves: the entry runs on the unscaled clock and plays during a pause, while
 * the way back runs on scaled time and waits for the pause to end. The tests therefore set the
 * pause claim, step past the time the way back would need, check that nothing moved, then release
 * the claim and step again. A step is a tenth of a second, so 35 steps are 3.5 s.
 */
#include <gtest/gtest.h>

#include "battle/GameManager.h"
#include "battle/camera.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "tests/ui/GameUiFixture.h"
#include "ui/Uianimation_contorller.h"

namespace {
constexpr float HiddenY = 1800.0f;
constexpr float ShownY = 580.0f;

class Uianimation_contorllerTest : public GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        // The root looks up the controller when it starts, so a frame has to run before the
        // pointer is read.
        Step();
        animations = root->animation_contorller.Get();
        GameObject& object = GameObject::Create("Target", &holder->canvas->gameObject());
        target = &object.AddComponent<Image>().rectTransform();
    }

    float NoticeY() const { return RectTransform::Of(*root->simpleNoticeImage).anchoredPosition.y; }

    Uianimation_contorller* animations = nullptr;
    RectTransform* target = nullptr;
};
}  // namespace

TEST_F(Uianimation_contorllerTest, TheUiRootFindsTheSharedControllerWhenItStarts) {
    ASSERT_NE(animations, nullptr);
    EXPECT_EQ(&animations->gameObject(), GameObject::Find("Ui_animation_controller"));
}

TEST_F(Uianimation_contorllerTest, PausedNoticeComesInWaitsAndLeavesOnceTimeRuns) {
    GameManager::pauseClaim = true;
    root->SetVisibleSimpleNotice("Currently unavailable.");
    EXPECT_TRUE(root->simpleNoticeImage->activeSelf());
    EXPECT_EQ(root->simpleNoticeText->text, "Currently unavailable.");
    EXPECT_FLOAT_EQ(NoticeY(), HiddenY);
    Step(3);
    EXPECT_FLOAT_EQ(NoticeY(), ShownY) << "the entry plays on the unscaled clock";
    // Five seconds, well past the 3 s after which a notice leaves when time runs.
    Step(50);
    // The pause leaves a millionth of the game time: the scaled exit barely starts.
    EXPECT_NEAR(NoticeY(), ShownY, 0.1f) << "the exit is due but waits for scaled time";

    GameManager::pauseClaim = false;
    Step(4);
    EXPECT_FLOAT_EQ(NoticeY(), HiddenY);
    EXPECT_TRUE(root->simpleNoticeImage->activeSelf()) << "it stays active off screen";
}

TEST_F(Uianimation_contorllerTest, ASecondNoticeRestartsTheSlideAndCancelsTheFirstExit) {
    root->SetVisibleSimpleNotice("First");
    // The second notice comes at 1 s. The first exit would be due at 3 s, so the notice still
    // standing at 3.5 s shows that it was cancelled. The second exit is due at 4 s and is over at
    // 4.5 s.
    Step(10);
    EXPECT_FLOAT_EQ(NoticeY(), ShownY);
    root->SetVisibleSimpleNotice("Second");
    EXPECT_FLOAT_EQ(NoticeY(), HiddenY) << "starts again from the top";
    EXPECT_EQ(root->simpleNoticeText->text, "Second");
    Step(25);
    EXPECT_FLOAT_EQ(NoticeY(), ShownY) << "3.5 s after the first notice: its exit never ran";
    Step(10);
    EXPECT_FLOAT_EQ(NoticeY(), HiddenY) << "the second leaves 3 s after it came";
}

TEST_F(Uianimation_contorllerTest, ButtonPressWhilePausedShrinksAndReturnsOnlyWhenTimeRuns) {
    GameManager::pauseClaim = true;
    animations->Play_Button_animation(target);
    Step(3);
    EXPECT_FLOAT_EQ(target->localScale.x, 0.95f);
    // A whole second at the pressed size: the return has begun at most by a trace, hence the
    // tolerance in place of an exact match.
    Step(10);
    EXPECT_NEAR(target->localScale.x, 0.95f, 1e-4f);
    GameManager::pauseClaim = false;
    Step(3);
    EXPECT_FLOAT_EQ(target->localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(target->localScale.z, 1.0f);
}

TEST_F(Uianimation_contorllerTest, PanelPopInPlaysWhilePausedAndItsCloseWaits) {
    GameManager::pauseClaim = true;
    animations->Play_Panel_animation(target, 1.5f);
    EXPECT_EQ(target->localScale, Vector3(0.3f, 0.3f, 0.0f)) << "the depth flattens at the start";
    Step(5);
    EXPECT_EQ(target->localScale, Vector3(1.5f, 1.5f, 1.5f)) << "the uniform tween restores it";

    // While paused, the close has already brought the scale from 1.5 to the given 1.0 and
    // flattened the depth. Only the shrinking and the switching off at its end are left for scaled
    // time.
    animations->Play_Panel_Exit_animation(target, 1.0f);
    Step(10);
    EXPECT_NEAR(target->localScale.x, 1.0f, 1e-3f) << "the close waits for scaled time";
    EXPECT_NEAR(target->localScale.z, 0.0f, 1e-3f);
    EXPECT_TRUE(target->gameObject().activeSelf());
    GameManager::pauseClaim = false;
    Step(4);
    EXPECT_FALSE(target->gameObject().activeSelf());
}

TEST_F(Uianimation_contorllerTest, EmphasisPulsesOnScaledTime) {
    animations->PlayEmphasisAnimation(target);
    Step(2);
    EXPECT_FLOAT_EQ(target->localScale.x, 1.2f);
    Step(1);
    EXPECT_FLOAT_EQ(target->localScale.x, 1.0f);
}

TEST_F(Uianimation_contorllerTest, MissingTargetsAndMissingCameraDoNothing) {
    animations->Play_Button_animation(nullptr);
    animations->Play_Panel_animation(nullptr, 1.0f);
    animations->Play_Panel_Exit_animation(nullptr, 1.0f);
    animations->Play_Popup_animation(nullptr, 3.0f);
    // No camera exists yet, so the shake has nothing to act on. The steps after it give anything
    // wrongly started the time to run.
    animations->PlayCameraShake(0.1f, 0.5f);
    Step(5);

    camera& stage = GameObject::Create("Main_camera").AddComponent<camera>();
    manager->mainCamera = &stage.gameObject();
    // The list receives 0.25, half of the first argument, and stopping the shake empties it again.
    animations->PlayCameraShake(0.5f, 0.3f);
    EXPECT_EQ(stage.shakeAmountList, (std::vector<float>{0.25f})) << "the main canvas's camera shakes";
    animations->StopCameraShake();
    EXPECT_TRUE(stage.shakeAmountList.empty());
}
