/*
 * Base for the UI tests: it resets the engine's global state around each test and offers builders
 * for small scenes. Boxes are placed by their lower left corner with y pointing up, and the
 * builders return references to the new objects so that tests can add components or children to
 * them.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SpriteSizes.h"
#include "engine/ui/UiInput.h"

// A clean world and a default screen per test, with builders for canvases and boxes placed in pixels.
class UiFixture : public testing::Test {
protected:
    // A fixture that overrides SetUp or TearDown has to call these too, or state reached through
    // the static calls below carries over between tests.
    void SetUp() override {
        Debug::SetConsole(false);
        ResetAll();
    }
    void TearDown() override {
        ResetAll();
        Debug::ResetForTests();
    }

    static void ResetAll() {
        Engine::Reset();
        Screen::Reset();
        UiInput::Reset();
        SpriteSizes::Reset();
    }

    // Without a parent the canvas becomes a root object.
    static GameObject& MakeCanvas(const std::string& name, int sortingOrder, GameObject* parent = nullptr) {
        GameObject& object = GameObject::Create(name, parent);
        object.AddComponent<Canvas>().sortingOrder = sortingOrder;
        return object;
    }

    // A box whose lower left corner sits x, y from the lower left corner of the parent's rect.
    static GameObject& MakeBox(const std::string& name, GameObject& parent, float x, float y, float width,
                               float height) {
        GameObject& object = GameObject::Create(name, &parent);
        Place(RectTransform::Of(object), x, y, width, height);
        return object;
    }

    // A box with a raycast-target image.
    static GameObject& MakeImage(const std::string& name, GameObject& parent, float x, float y, float width,
                                 float height) {
        GameObject& object = MakeBox(name, parent, x, y, width, height);
        object.AddComponent<Image>();
        return object;
    }

    // With both anchors and the pivot in the lower left corner, anchoredPosition is the corner's
    // offset and sizeDelta the size itself. A box at 100, 100 of 200 x 300 in a canvas that starts
    // at 0, 0 covers x 100 to 300 and y 100 to 400.
    static void Place(RectTransform& rect, float x, float y, float width, float height) {
        rect.anchorMin = {0.0f, 0.0f};
        rect.anchorMax = {0.0f, 0.0f};
        rect.pivot = {0.0f, 0.0f};
        rect.anchoredPosition = {x, y};
        rect.sizeDelta = {width, height};
    }
};

// Compares each part within a fixed tolerance, for rects whose float sums need not be exact. The
// label tells the cases of a table apart when one fails.
inline void ExpectRectNear(const Rect& actual, const Rect& expected, const std::string& label = {}) {
    constexpr float Tolerance = 1e-3f;
    EXPECT_NEAR(actual.x, expected.x, Tolerance) << label;
    EXPECT_NEAR(actual.y, expected.y, Tolerance) << label;
    EXPECT_NEAR(actual.width, expected.width, Tolerance) << label;
    EXPECT_NEAR(actual.height, expected.height, Tolerance) << label;
}
