/*
 * Compares computed rects with ones worked out by hand, from a single box up to nested, scaled and
 * rescaled layouts. The y axis points up, and a rect is given as left, bottom, width, height.
 * WorldRect is read straight after the fields change, with no frame step between, so it has to
 * follow the current values. The later tests also change the Screen, whose size and safe area feed
 * the canvas.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"

namespace {
using RectTransformTest = UiFixture;
}

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectInItsParent) {
    struct Case {
        const char* label;
        // The size is the anchor span plus sizeDelta, and anchoredPosition places the pivot
        // relative to the anchors. In the last row the anchors span 270 to 810, so the width is
        // 540 + 10 = 550 and, with the pivot at the left edge, x is 270 + 5 = 275.
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect expected;
    };
    // The parent is the 1080 x 1920 screen canvas.
    const Case cases[] = {
        {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
        {"top left, pivot at its top left", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 50}, {20, 1840, 100, 50}},
        {"bottom right, pivot bottom right", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {300, 100}, {770, 10, 300, 100}},
        {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1080, 1920}},
        {"stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -10}, {-40, -100}, {20, 40, 1040, 1820}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200}, {0, 1720, 1080, 200}},
        {"stretch pivot moves the offset", {0.25f, 0}, {0.75f, 0}, {0, 0}, {5, 0}, {10, 80}, {275, 0, 550, 80}},
    };
    GameObject& canvas = MakeCanvas("Canvas", 0);
    RectTransform& rect = RectTransform::Of(GameObject::Create("Box", &canvas));
    // One box serves all rows; as each row sets all five fields, nothing carries over from the one
    // before.
    for (const Case& c : cases) {
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.anchoredPosition = c.anchoredPosition;
        rect.sizeDelta = c.sizeDelta;
        ExpectRectNear(rect.WorldRect(), c.expected, c.label);
    }
}

TEST_F(RectTransformTest, NestedRectsFollowTheParentChainAndItsScale) {
    GameObject& canvas = MakeCanvas("Canvas", 0);
    RectTransform& panel = RectTransform::Of(GameObject::Create("Panel", &canvas));
    panel.sizeDelta = {400, 400};
    // Scaling works about the pivot, here the centre at (540, 960): 400 units become 200 pixels,
    // so the left edge is 540 - 100 = 440 and the bottom 960 - 100 = 860.
    panel.localScale = {0.5f, 0.5f, 1.0f};
    ExpectRectNear(panel.WorldRect(), {440, 860, 200, 200}, "scaled about its pivot");

    // A plain object between two rects passes the outer rect through.
    GameObject& holder = GameObject::Create("Holder", &panel.gameObject());
    RectTransform& inner = RectTransform::Of(GameObject::Create("Inner", &holder));
    inner.anchorMin = {0, 0};
    inner.anchorMax = {1, 0.5f};
    inner.pivot = {0, 0};
    inner.anchoredPosition = {10, 20};
    inner.sizeDelta = {-20, 0};
    // In panel units the size is 400 - 20 = 380 by 200. At half scale that is 190 by 100, and the
    // offset (10, 20) becomes (5, 10) from the panel's corner at (440, 860).
    ExpectRectNear(inner.WorldRect(), {445, 870, 190, 100});
    EXPECT_EQ(inner.parent(), &panel);
    EXPECT_EQ(inner.lossyScale(), Vector2(0.5f, 0.5f));

    // The pivot goes to the given screen point: 500 - 440 = 60 and 900 - 860 = 40 pixels from the
    // panel's corner, divided by the scale 0.5 to give (120, 80).
    inner.SetPosition({500, 900});
    EXPECT_EQ(inner.position(), Vector2(500, 900));
    EXPECT_EQ(inner.anchoredPosition, Vector2(120, 80)) << "moves in the parent's units, twice the screen distance";
    EXPECT_EQ(inner.ScreenPointToLocalPoint({510, 905}), Vector2(20, 10));
}

TEST_F(RectTransformTest, SafeAreaAnchorsWithZeroOffsetsCoverExactlyTheSafeArea) {
    Screen::SetResolution(1000, 2000);
    Screen::SetSafeArea({0, 100, 1000, 1800});
    GameObject& canvas = MakeCanvas("Canvas", 0);
    RectTransform& area = RectTransform::Of(GameObject::Create("ShowRect", &canvas));
    // Starts with a shifted, oversized rect, so that the zero offsets set below have something to
    // undo.
    area.anchoredPosition = {12, -7};
    area.sizeDelta = {30, 40};

    const Rect safe = Screen::safeArea();
    // Anchors are fractions of the parent: with a height of 2000, the safe area from 100 to 1900
    // gives 0.05 and 0.95.
    area.anchorMin = {safe.xMin() / Screen::width(), safe.yMin() / Screen::height()};
    area.anchorMax = {safe.xMax() / Screen::width(), safe.yMax() / Screen::height()};
    area.SetOffsetMin({0, 0});
    area.SetOffsetMax({0, 0});
    EXPECT_EQ(area.offsetMin(), Vector2(0, 0));
    EXPECT_EQ(area.offsetMax(), Vector2(0, 0));
    ExpectRectNear(area.WorldRect(), safe);

    Screen::SetResolution(800, 600);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 800, 600)) << "a new resolution has no notch until one is set";
}

TEST_F(RectTransformTest, CanvasScalerKeepsTheReferenceLayoutOnOtherScreens) {
    struct Case {
        int width, height;
        float match, factor;
    };
    // Match 0 follows the width and 1 the height: 1080 / 1920 = 0.5625. Between them the two
    // ratios are blended as powers, so 0.5 gives the square root of 1 * 0.5625, which is 0.75, and
    // not the plain average 0.78125.
    const Case cases[] = {
        {540, 960, 0.0f, 0.5f},
        {1080, 1080, 0.0f, 1.0f},
        {1080, 1080, 1.0f, 0.5625f},
        {1080, 1080, 0.5f, 0.75f},
    };
    GameObject& canvas = MakeCanvas("Canvas", 0);
    auto& scaler = canvas.AddComponent<CanvasScaler>();
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    RectTransform& box = RectTransform::Of(MakeBox("Box", canvas, 100, 200, 300, 400));
    for (const Case& c : cases) {
        Screen::SetResolution(c.width, c.height);
        scaler.matchWidthOrHeight = c.match;
        const float f = c.factor;
        EXPECT_NEAR(canvas.GetComponent<Canvas>()->scaleFactor(), f, 1e-4f);
        // The canvas's own rect is in layout units, the screen size divided by the factor: 1080
        // pixels at 0.75 are 1440 units, running from -720 about the central pivot. The box's
        // world rect is in pixels, so it is multiplied by the factor instead.
        ExpectRectNear(RectTransform::Of(canvas).rect(),
                       {-c.width / f / 2, -c.height / f / 2, c.width / f, c.height / f});
        ExpectRectNear(box.WorldRect(), {100 * f, 200 * f, 300 * f, 400 * f});
    }
    // Without an enabled scaler the canvas goes back to one unit per pixel, whatever factor was
    // last in force.
    scaler.SetEnabled(false);
    EXPECT_EQ(canvas.GetComponent<Canvas>()->scaleFactor(), 1.0f);
}
