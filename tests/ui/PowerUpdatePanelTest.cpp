/*
 * Drives the HUD's power toast through SetVisiblePanel(from, to) and reads back its text, skin and
 * canvas alpha. SetUp runs one frame before a test body starts, and the tests then move the clock
 * with Frames and Seconds. The toast object is reused within a test, so a later call also shows
 * what the earlier one left behind.
 */
#include <gtest/gtest.h>

#include "tests/ui/HudFixture.h"

namespace {
class PowerUpdatePanelTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        Frames(1);
    }
    GameObject& Toast() const { return toast->canvasGroup->gameObject(); }
    float Alpha() const { return toast->canvasGroup->alpha; }
    std::string Text() const { return toast->powerText->text->text; }
    std::string Skin() const { return toast->skelUI->skin; }
};
}  // namespace

TEST_F(PowerUpdatePanelTest, RiseFallAndSameChooseTextAndSkin) {
    struct Case {
        int64_t from, to;
        std::string text, skin;
    };
    // The order of the rows matters. An unchanged power leaves the skin alone, so 12000 to 12000
    // expects "down" from the row above it, and 200 to 200 expects "up" from 100 to 200.
    const Case cases[] = {
        {12000, 12345, "12,345 (<color=#34BE8A>+ 345</color>)", "up"},
        {12345, 12000, "12,000 (<color=#EA3E3C>- 345</color>)", "down"},
        {12000, 12000, "12,000", "down"},
        {100, 200, "200 (<color=#34BE8A>+ 100</color>)", "up"},
        {200, 200, "200", "up"},
    };
    for (const Case& c : cases) {
        toast->SetVisiblePanel(c.from, c.to);
        EXPECT_TRUE(Toast().activeSelf());
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(Skin(), c.skin) << "an unchanged power keeps the skin it had";
    }
}

TEST_F(PowerUpdatePanelTest, FadesOnRealTimeWhileThePauseHoldsAndRestartsFromClear) {
    Pause(true);
    toast->SetVisiblePanel(1000, 1100);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    Seconds(0.55);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "holds for visibleTimer";
    // The clock now stands at 0.55 + 0.4 + 0.3 = 1.25 seconds, part of the way through the
    // fade-out, so alpha must lie strictly between 0 and 1.
    Seconds(0.3);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);

    toast->SetVisiblePanel(1100, 1000);
    Frames(1);
    EXPECT_LT(Alpha(), 0.1f) << "a new toast starts again from clear";
    EXPECT_EQ(Text(), "1,000 (<color=#EA3E3C>- 100</color>)");
    Seconds(1.6);
    EXPECT_FALSE(Toast().activeSelf());
}
