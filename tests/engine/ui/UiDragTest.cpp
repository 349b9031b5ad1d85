#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/UiDrag.h"
#include "tests/engine/ui/UiFixture.h"

namespace {
// Writes each drag event it hears as "begin x,y", "drag x,y dx,dy" or "end x,y".
class DragRecorder final : public Behaviour, public DragHandler {
public:
    std::vector<std::string> heard;
    bool deactivateOnDrag = false;

    void OnBeginDrag(const PointerEventData& e) override { heard.push_back("begin " + Point(e.position)); }
    void OnDrag(const PointerEventData& e) override {
        heard.push_back("drag " + Point(e.position) + " " + Point(e.delta));
        if (deactivateOnDrag) gameObject().SetActive(false);
    }
    void OnEndDrag(const PointerEventData& e) override {
        heard.push_back("end " + Point(e.position) + " from " + Point(e.pressPosition));
    }

private:
    static std::string Point(Vector2 p) {
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
};

// A drag pad at 100,100 of 400 x 400 with a child picture over its left half, and a cover at 350,350 of 400 x 400
// drawn in front of the pad's upper right corner.
class UiDragTest : public UiFixture {
public:
    void SetUp() override {
        UiFixture::SetUp();
        UiDrag::Reset();
        GameObject& canvas = MakeCanvas("Canvas", 0);
        GameObject& padObject = MakeImage("Pad", canvas, 100, 100, 400, 400);
        pad = &padObject.AddComponent<DragRecorder>();
        MakeImage("Sticker", padObject, 0, 0, 200, 400);
        MakeImage("Cover", canvas, 350, 350, 400, 400);
    }
    void TearDown() override {
        UiDrag::Reset();
        UiFixture::TearDown();
    }

    DragRecorder* pad = nullptr;
};
}  // namespace

TEST_F(UiDragTest, APressOnTheHandlerOrAChildBeginsADragThatMovesAndEndsThere) {
    struct Case {
        Vector2 press;
        bool begins;
    };
    const Case cases[] = {
        {{400, 150}, true},   // the pad itself
        {{150, 150}, true},   // its child, which takes no drags of its own
        {{450, 450}, false},  // the cover in front shields the pad
        {{50, 50}, false},    // nothing there
    };
    for (const Case& c : cases) {
        pad->heard.clear();
        EXPECT_EQ(UiDrag::Begin(c.press), c.begins) << c.press.x << "," << c.press.y;
        EXPECT_EQ(UiDrag::Dragging(), c.begins);
        UiDrag::End(c.press + Vector2{10, 0});
        EXPECT_EQ(pad->heard.size(), c.begins ? 3u : 0u) << c.press.x << "," << c.press.y;
    }
}

TEST_F(UiDragTest, MovesReportOnlyChangesAndTheEndCarriesTheLastPointAndThePress) {
    ASSERT_TRUE(UiDrag::Begin({150, 150}));
    EXPECT_TRUE(UiDrag::Move({170, 140}));
    EXPECT_FALSE(UiDrag::Move({170, 140}));
    // Outside the pad the drag still goes to it, as a finger that slides off.
    EXPECT_TRUE(UiDrag::Move({600, 40}));
    EXPECT_TRUE(UiDrag::End({600, 40}));
    EXPECT_FALSE(UiDrag::Move({610, 40}));
    EXPECT_FALSE(UiDrag::End({610, 40}));
    const std::vector<std::string> expected = {"begin 150,150", "drag 170,140 20,-10", "drag 600,40 430,-100",
                                               "end 600,40 from 150,150"};
    EXPECT_EQ(pad->heard, expected);
}

TEST_F(UiDragTest, AHandlerSwitchedOffOrDestroyedMidDragHearsNothingMore) {
    pad->deactivateOnDrag = true;
    ASSERT_TRUE(UiDrag::Begin({150, 150}));
    EXPECT_FALSE(UiDrag::End({200, 150}));
    EXPECT_EQ(pad->heard, (std::vector<std::string>{"begin 150,150", "drag 200,150 50,0"}));
    EXPECT_FALSE(UiDrag::Dragging());

    pad->deactivateOnDrag = false;
    pad->gameObject().SetActive(true);
    ASSERT_TRUE(UiDrag::Begin({150, 150}));
    Object::Destroy(&pad->gameObject());
    Engine::Step(1.0f / 60.0f);
    EXPECT_FALSE(UiDrag::Move({160, 150}));
    EXPECT_FALSE(UiDrag::End({160, 150}));
}

TEST_F(UiDragTest, ASwipeByPathGoesFromTheRectsCentreInEvenSteps) {
    EXPECT_TRUE(UiDrag::Swipe("Canvas/Pad", {-100, -50}, 2));
    const std::vector<std::string> expected = {"begin 300,300", "drag 250,275 -50,-25", "drag 200,250 -50,-25",
                                               "end 200,250 from 300,300"};
    EXPECT_EQ(pad->heard, expected);
    EXPECT_FALSE(UiDrag::Swipe("Canvas/Nowhere", {10, 0}));
    pad->heard.clear();
    pad->gameObject().SetActive(false);
    EXPECT_FALSE(UiDrag::Swipe("Pad", {10, 0}));
    EXPECT_TRUE(pad->heard.empty());
}
