/*
 * Plays touches into a running engine and checks where the resulting effects appear and when they
 * are used again. A touch is queued in UiInput, one engine frame lets the TouchFX component see
 * it, and the effect then shows up among the children of that component's object. Engine, input,
 * screen and debug state is global, so the fixture resets it around every test.
 */
#include <gtest/gtest.h>

#include "battle/OrthoCamera.h"
#include "battle/TouchFX.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiInput.h"

namespace {
class TouchFXTest : public testing::Test {
protected:
    static constexpr double Frame = 1.0 / 60.0;

    // The resolution and the camera position fix the numbers the tests expect. The camera is
    // handed to TouchFX before the first frame runs, and that frame is over before a test touches
    // anything.
    void SetUp() override {
        Debug::SetConsole(false);
        Engine::Reset();
        UiInput::Reset();
        Resources::SetRoot(GAME_CONTENT_DIR);
        Screen::SetResolution(1080, 1920);
        GameObject& eye = GameObject::Create("Main Camera");
        eye.SetPosition({1.0f, 2.0f, -10.0f});
        camera = &eye.AddComponent<OrthoCamera>();
        GameObject& object = GameObject::Create("TouchFX");
        TouchFX::Template(object);
        touch = object.GetComponent<TouchFX>();
        touch->mainCamera = camera;
        Step();
    }
    void TearDown() override {
        Engine::Reset();
        UiInput::Reset();
        Screen::Reset();
        Debug::ResetForTests();
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Engine::Step(Frame);
    }
    // A touch that lands on nothing, then the frame that sees it begin.
    void Touch(float x, float y) {
        UiInput::Tap({x, y});
        Step();
    }
    // The newest child is the last one, and an object without children gives null, so callers
    // check before using it.
    GameObject* LastEffect() const {
        const auto& children = touch->gameObject().children();
        return children.empty() ? nullptr : children.back();
    }

    OrthoCamera* camera = nullptr;
    TouchFX* touch = nullptr;
};
}  // namespace

TEST_F(TouchFXTest, ScreenPointsBecomeWorldPointsThroughTheCamera) {
    struct Case {
        float x, y;
        Vector3 world;
    };
    // Half the view is 5 high and 5 x 1080 / 1920 wide, around the camera at (1, 2); z is always 0.
    const Case cases[] = {
        {540, 960, {1.0f, 2.0f, 0.0f}},
        {0, 0, {1.0f - 2.8125f, -3.0f, 0.0f}},
        {1080, 1920, {1.0f + 2.8125f, 7.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const Vector3 at = TouchFX::ScreenToWorld(camera, c.x, c.y);
        EXPECT_NEAR(at.x, c.world.x, 1e-4f) << c.x << "," << c.y;
        EXPECT_NEAR(at.y, c.world.y, 1e-4f) << c.x << "," << c.y;
        EXPECT_EQ(at.z, 0.0f);
    }
    // With a null camera the screen numbers pass through unchanged as x and y, with z at 0.
    EXPECT_EQ(TouchFX::ScreenToWorld(nullptr, 30, 40), Vector3(30, 40, 0)) << "without a camera";
}

TEST_F(TouchFXTest, EachTouchPlaysAnEffectThereAndEffectsAreReusedAfterASecond) {
    Touch(540, 960);
    ASSERT_EQ(touch->madeCount, 1);
    GameObject* first = LastEffect();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->position(), Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(first->GetComponent<SkeletonAnimator>()->CurrentAnimationName(0), "Touch");

    Step(10);
    EXPECT_EQ(touch->madeCount, 1) << "no touch, no effect";
    Touch(0, 0);
    EXPECT_EQ(touch->madeCount, 2) << "the first is still out within its second";

    // The cast drops a part frame, so the extra frame makes the wait longer than ReuseSeconds. By
    // then both effects are free again.
    Step(static_cast<int>(TouchFX::ReuseSeconds / Frame) + 1);
    Touch(1080, 1920);
    EXPECT_EQ(touch->madeCount, 2) << "a returned effect serves the next touch";
    EXPECT_EQ(first->position(), Vector3(1.0f + 2.8125f, 7.0f, 0.0f)) << "the oldest goes first";
}
