/*
 * Runs the ready-made tweens for scale, position, colour, group alpha and image fill on a real
 * panel. The fixture builds a canvas holding one panel with an Image and its RectTransform; the
 * tests then start tweens, step frames and read the component fields back. Some fields are changed
 * by hand between frames to show what a tween leaves alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/UiTween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {
class UiTweenTest : public TweenFixture {
protected:
    void SetUp() override {
        // The base resets the engine, so it has to run before the canvas is made; afterwards it
        // would wipe the objects these pointers refer to.
        TweenFixture::SetUp();
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        panel = &GameObject::Create("Panel", &canvas);
        image = &panel->AddComponent<Image>();
        rect = &RectTransform::Of(*panel);
    }

    GameObject* panel = nullptr;
    Image* image = nullptr;
    RectTransform* rect = nullptr;
};
}  // namespace

TEST_F(UiTweenTest, PopInOvershootsAndRestoresTheFlattenedDepthWhilePaused) {
    rect->localScale = {0.3f, 0.3f, 0.0f};
    UiTween::Scale(*rect, 1.0f, 0.5f).SetEase(Ease::OutBack).SetClock(TweenClock::Unscaled);
    Time::SetTimeScale(0.0f);
    float largest = 0.0f;
    for (int i = 0; i < 5; ++i) {
        // Five frames of 0.1 s cover the 0.5 s tween. The peak falls in the third, where OutBack
        // is about 1.099: 0.3 + 0.7 * 1.099 = 1.07. Reading the end value alone would miss the
        // overshoot.
        Step(1, 0.1);
        largest = std::max(largest, rect->localScale.x);
    }
    EXPECT_GT(largest, 1.05f);
    EXPECT_EQ(rect->localScale, Vector3(1.0f, 1.0f, 1.0f));
}

TEST_F(UiTweenTest, FieldTweensMoveOnlyTheirPart) {
    rect->anchoredPosition = {0.0f, 1800.0f};
    image->color = Color(1.0f, 0.0f, 0.0f, 1.0f);
    image->SetFillAmount(0.0f);
    auto& group = panel->AddComponent<CanvasGroup>();
    UiTween::AnchorPosY(*rect, 580.0f, 0.5f).SetEase(Ease::Linear);
    UiTween::Fade(*image, 0.0f, 0.5f).SetEase(Ease::Linear);
    UiTween::Fade(group, 0.5f, 0.5f).SetEase(Ease::Linear);
    UiTween::Fill(*image, 2.0f, 0.5f).SetEase(Ease::Linear);
    Step(1);
    // Changed by hand halfway through. The tweens on y and on alpha must keep these edits, so they
    // may write just their own part and not a whole vector or colour saved at the start.
    rect->anchoredPosition.x = 40.0f;
    image->color.g = 1.0f;
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    Step(1);
    EXPECT_EQ(rect->anchoredPosition, Vector2(40.0f, 580.0f));
    EXPECT_EQ(image->color, Color(1.0f, 1.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(group.alpha, 0.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f) << "the image clamps what the tween asks";
}

TEST_F(UiTweenTest, DestroyingTheWidgetKillsItsTweens) {
    Tween move = UiTween::AnchorPos(*rect, {100.0f, 100.0f}, 1.0f);
    Tween fade = UiTween::Fade(*image, 0.0f, 1.0f);
    Step();
    // The tweens were given no target here, so the UiTween helpers must have tied them to the
    // widget. The eight frames below run past the 1 s duration, when a surviving tween would write
    // to destroyed components.
    Object::Destroy(panel);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    Step(8);
}
