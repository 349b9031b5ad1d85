#include <gtest/gtest.h>

#include "battle/OrthoCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Screen.h"

namespace {
class OrthoCameraTest : public testing::Test {
protected:
    void TearDown() override {
        Engine::Reset();
        Screen::Reset();
    }
};
}  // namespace

// A world point lands on the screen pixel the camera draws it at: within the camera's part of the screen, so on a
// longer screen with bars above and below, the view's top edge is the top of that part, not of the screen.
TEST_F(OrthoCameraTest, WorldPointsLandOnTheScreenInsideTheCamerasPart) {
    struct Case {
        const char* what;
        int width, height;
        Rect viewport;
        Vector3 world;
        Vector2 screen;
    };
    // Eye at (1, -9, -10), size 6: 6 units above and below the centre, 3.375 to each side on 9:16.
    const Case cases[] = {
        {"the eye's point is the centre", 1080, 1920, {0, 0, 1, 1}, {1, -9, 0}, {540, 960}},
        {"the top right corner of the view", 1080, 1920, {0, 0, 1, 1}, {4.375f, -3, 0}, {1080, 1920}},
        {"two units above the eye", 1080, 1920, {0, 0, 1, 1}, {1, -7, 0}, {540, 1280}},
        // 1080 x 2340 with bars: the view is 1920 high from y 210.
        {"the view's top edge under a bar", 1080, 2340, {0, 210.0f / 2340, 1, 1920.0f / 2340}, {1, -3, 0}, {540, 2130}},
        {"the view's bottom edge over a bar",
         1080,
         2340,
         {0, 210.0f / 2340, 1, 1920.0f / 2340},
         {1, -15, 0},
         {540, 210}},
    };
    for (const Case& c : cases) {
        Screen::SetResolution(c.width, c.height);
        GameObject& object = GameObject::Create("camera");
        object.SetPosition({1, -9, -10});
        OrthoCamera& view = object.AddComponent<OrthoCamera>();
        view.orthographicSize = 6;
        view.rect = c.viewport;
        const Vector2 at = view.WorldToScreenPoint(c.world);
        EXPECT_NEAR(at.x, c.screen.x, 0.5f) << c.what;
        EXPECT_NEAR(at.y, c.screen.y, 0.5f) << c.what;
    }
}
