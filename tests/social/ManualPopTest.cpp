/*
 * Walks the manual popup through its steps and checks the text, the frame drawn around the
 * highlighted element and the place of the description box. SetUp writes three steps into
 * ManualData's static dic and then shows the popup over the top bar. The remaining tests look up
 * highlight names directly and call the box placement by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UiInput.h"
#include "social/ManualData.h"
#include "social/ManualPop.h"
#include "tests/ui/HudFixture.h"

namespace {
// The manual over the game scene's top bar, with three steps: two known elements and one unknown name.
class ManualPopTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // The steps must be in dic before Show, which starts at step 0. The three lists need the
        // same length, as a step takes its title, text and target from the same index.
        ManualData& main = ManualData::dic["main"];
        main.type = "main";
        main.title = {"Profile", "Lost", "Menu"};
        main.content = {"p", "l", "m"};
        main.taget = {"main.top.a", "main.top.z", "main.top.e"};
        pop = registry->Get<ManualPop>(ManualPop::PopupName);
        ASSERT_NE(pop, nullptr);
        pop->Show(ManualPop::SortOrder);
        Frames(1);
    }
    void TearDown() override {
        ManualData::ResetForTests();
        HudFixture::TearDown();
    }
    bool FrameShown() const { return pop->focus->gameObject().activeSelf(); }
    ManualPop* pop = nullptr;
};

TEST_F(ManualPopTest, StepsWrapBothWaysAndAnUnknownHighlightHidesTheFrame) {
    EXPECT_EQ(pop->noworder, 0);
    EXPECT_EQ(pop->title->text->text, "Profile");
    EXPECT_TRUE(FrameShown());
    // Both rectangles are compared in world space, because the frame and the element it surrounds
    // need not share a parent.
    const Rect target = RectTransform::Of(top->profileGradeImage->gameObject()).WorldRect();
    const Rect frame = pop->focus->WorldRect();
    EXPECT_NEAR(frame.center().x, target.center().x, 0.5f);
    EXPECT_NEAR(frame.center().y, target.center().y, 0.5f);
    EXPECT_NEAR(frame.width, target.width, 0.5f);

    struct Case {
        const char* button;
        int order;
        const char* title;
        bool frame;
    };
    // Each case goes on from the step the one before it reached: from 0 back to 2, forward to 0,
    // then 1 and 2. Step 1 has the unknown target, so its title still shows but the frame is
    // hidden, and step 2 has to bring the frame back.
    const Case cases[] = {
        {"previousButton", 2, "Menu", true},
        {"nextButton", 0, "Profile", true},
        {"nextButton", 1, "Lost", false},
        {"nextButton", 2, "Menu", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        ASSERT_TRUE(UiInput::TapButton(std::string("description/") + c.button));
        EXPECT_EQ(pop->noworder, c.order);
        EXPECT_EQ(pop->title->text->text, c.title);
        EXPECT_EQ(FrameShown(), c.frame);
    }
}

TEST_F(ManualPopTest, OnlyTheFiveHighlightNamesSelectAnElement) {
    const std::pair<const char*, GameObject*> names[] = {
        {"main.top.a", &top->profileGradeImage->gameObject()}, {"main.top.b", &top->powerDetailButton->gameObject()},
        {"main.top.c", &top->userGoldValueText->gameObject()}, {"main.top.d", &top->userDiamondValueText->gameObject()},
        {"main.top.e", &top->HBMenuButton->gameObject()},
    };
    for (const auto& [name, element] : names) {
        const RectTransform* selected = ManualPop::GetTR(name);
        ASSERT_NE(selected, nullptr) << name;
        EXPECT_EQ(&selected->gameObject(), element) << name;
    }
    // The match is exact: another letter case, a prefix or the next letter gives null instead of
    // some nearby element.
    for (const char* other : {"main.top.f", "MAIN.TOP.A", "", "main.top"}) EXPECT_EQ(ManualPop::GetTR(other), nullptr);
}

TEST_F(ManualPopTest, TheTextBoxSitsAboveItsFrameOrBelowWhenTheTopIsOffScreen) {
    // The menu button sits at the top of the screen: no room above it.
    pop->ShowManual(2);
    const RectTransform& frame = *pop->focus;
    const RectTransform& box = *pop->description;
    // The distance between the two centres at which the box just touches the frame. A frame 200
    // high and a box 100 high would give 150; the gap comes on top.
    const float reach = frame.sizeDelta.y * 0.5f + box.sizeDelta.y * 0.5f;
    EXPECT_FLOAT_EQ(box.anchoredPosition.y, frame.anchoredPosition.y - reach - pop->movebig);
    // Having moved below the frame, the box must have its lower end on screen.
    EXPECT_TRUE(ManualPop::CheckObjectInCamera(*pop->endpoints[ManualPop::Bottom]));

    // A frame in the middle of the screen: the box goes above it.
    pop->focus->anchoredPosition = {0.0f, 0.0f};
    pop->focus->sizeDelta = {200.0f, 200.0f};
    // Called directly, so that the frame stays where it was just put instead of going back to a
    // step's element.
    pop->MoveDescription();
    // The frame is 200 high around y 0, so its top edge is at 100. Half the box and the gap are
    // added to that; the gap above is movesmall, while below it is movebig.
    EXPECT_FLOAT_EQ(box.anchoredPosition.y, 100.0f + box.sizeDelta.y * 0.5f + pop->movesmall);
    EXPECT_FLOAT_EQ(box.anchoredPosition.x, 0.0f);
}
}  // namespace
