/*
 * Moves a scroll view's content by normalized position and by simulated drags, and checks both
 * where the content lands and what the change listener hears. The fixture's numbers fix the
 * travel: 1300 of list in 300 of view leaves 1000 pixels, so anchoredPosition.y runs from 0 at the
 * top to 1000 at the bottom.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiDrag.h"
#include "tests/engine/ui/UiFixture.h"

namespace {
// A 200 x 300 viewport at (100, 100) over a 200 x 1300 list whose top starts at the viewport's top.
class ScrollRectTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        GameObject& canvas = MakeCanvas("Canvas", 0);
        GameObject& view = MakeBox("View", canvas, 100, 100, 200, 300);
        scroll = &view.AddComponent<ScrollRect>();
        list = &RectTransform::Of(GameObject::Create("List", &view));
        // The anchors stretch the list across the view's width and pin it to the top edge. A
        // sizeDelta of {0, 1300} therefore means as wide as the view and 1300 tall.
        list->anchorMin = {0, 1};
        list->anchorMax = {1, 1};
        list->pivot = {0.5f, 1};
        list->anchoredPosition = {0, 0};
        list->sizeDelta = {0, 1300};
        scroll->content = list;
        scroll->onValueChanged.AddListener([this](Vector2 position) { reported.push_back(position.y); });
    }

    ScrollRect* scroll = nullptr;
    RectTransform* list = nullptr;
    std::vector<float> reported;
};
}  // namespace

TEST_F(ScrollRectTest, VerticalPositionOneIsTheTopAndZeroTheBottom) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);

    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(list->WorldRect().yMin(), 100.0f) << "the list's bottom sits on the view's bottom";
    EXPECT_FLOAT_EQ(list->anchoredPosition.y, 1000.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);

    // A quarter up from the bottom leaves three quarters of the travel above: (1 - 0.25) * 1000 =
    // 750.
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(list->anchoredPosition.y, 750.0f);
    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_FLOAT_EQ(list->anchoredPosition.y, 0.0f);
    EXPECT_EQ(reported, (std::vector<float>{0.0f, 0.25f, 1.0f}));

    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_EQ(reported.size(), 3u) << "no move, no event";
}

TEST_F(ScrollRectTest, ContentThatFitsDoesNotMove) {
    list->sizeDelta = {0, 250};
    scroll->SetNormalizedPosition({0.0f, 0.0f});
    EXPECT_EQ(list->anchoredPosition, Vector2(0, 0));
    EXPECT_EQ(scroll->normalizedPosition(), Vector2(0, 0));
    EXPECT_TRUE(reported.empty());
}

TEST_F(ScrollRectTest, HorizontalUsesASeparateViewport) {
    RectTransform& port = RectTransform::Of(MakeBox("Port", scroll->gameObject(), 0, 0, 100, 300));
    scroll->viewport = &port;
    // Both anchors now share one point, so the width is 300 whatever the parent's is. Against the
    // 100 wide port that leaves 200 pixels of sideways travel.
    list->sizeDelta = {300, 1300};
    list->anchorMin = {0, 1};
    list->anchorMax = {0, 1};
    list->pivot = {0, 1};
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
    scroll->SetHorizontalNormalizedPosition(1.0f);
    EXPECT_FLOAT_EQ(list->WorldRect().xMax(), port.WorldRect().xMax());
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollRectTest, ADragOnARowMovesTheListWithThePointerAsFarAsItGoes) {
    // A row at the list's top, the part a press meets first.
    MakeImage("Row", list->gameObject(), 0, 1200, 200, 100);
    // The view covers y 100 to 400 and the row its top 100 pixels, so the press at 350 lands on
    // the row.
    ASSERT_TRUE(UiDrag::Begin({200, 350}));
    struct Step {
        float to;
        float listY;
    };
    // Up shows what lies below, down brings the top back; neither passes the list's end.
    const Step steps[] = {{500, 150}, {2500, 1000}, {2100, 600}, {-1000, 0}};
    // Each step adds the pointer's move to where the list stands, then clamps. From 350 to 500
    // gives 150, on to 2500 stops at 1000, and back to 2100 gives 1000 - 400 = 600, not a distance
    // counted from the press.
    for (const Step& step : steps) {
        UiDrag::Move({200, step.to});
        EXPECT_FLOAT_EQ(list->anchoredPosition.y, step.listY) << step.to;
    }
    // Ending where the last move ended adds no fifth report. The first value is 1 - 150 / 1000 =
    // 0.85.
    UiDrag::End({200, -1000});
    EXPECT_EQ(reported, (std::vector<float>{0.85f, 0.0f, 0.4f, 1.0f}));

    list->sizeDelta = {0, 250};
    reported.clear();
    EXPECT_TRUE(UiDrag::Swipe("Row", {0, 400}));
    EXPECT_EQ(list->anchoredPosition, Vector2(0, 0)) << "a list that fits stays";
    EXPECT_TRUE(reported.empty());
    // ResetAll in the base fixture does not cover UiDrag, so its state is cleared here.
    UiDrag::Reset();
}
