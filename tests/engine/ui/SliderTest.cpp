/*
 * Checks that a slider keeps its value within its range, rounds it when asked, and tells its
 * listener and its fill rect about real changes only. The table test makes a new slider for each
 * case, while the second test compares the setter that notifies with the one that stays silent.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiFixture.h"

namespace {
using SliderTest = UiFixture;
}

TEST_F(SliderTest, ValuesAreClampedRoundedAndReportedOnChange) {
    struct Case {
        float min, max;
        bool whole;
        float set, value, normalized;
        bool event;
    };
    // A new slider stands at 0, so -3 clamped to 0 is no change and raises no event, while 0 in
    // 10..20 becomes 10 and does. 14.6 rounds to 15, which is (15 - 10) / (20 - 10) = 0.5. An
    // empty range such as 5..5 has the normalized value 0.
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f, 0.25f, true}, {0, 1, false, 1.5f, 1.0f, 1.0f, true},
        {0, 1, false, -3.0f, 0.0f, 0.0f, false},  {10, 20, true, 14.6f, 15.0f, 0.5f, true},
        {10, 20, false, 0.0f, 10.0f, 0.0f, true}, {5, 5, false, 7.0f, 5.0f, 0.0f, true},
    };
    GameObject& canvas = MakeCanvas("Canvas", 0);
    RectTransform& fill = RectTransform::Of(MakeBox("Fill", canvas, 0, 0, 0, 0));
    for (const Case& c : cases) {
        auto& slider = MakeBox("Slider", canvas, 0, 0, 100, 10).AddComponent<Slider>();
        slider.fillRect = &fill;
        slider.minValue = c.min;
        slider.maxValue = c.max;
        slider.wholeNumbers = c.whole;
        std::vector<float> reported;
        slider.onValueChanged.AddListener([&reported](float value) { reported.push_back(value); });
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.value(), c.value) << c.set;
        EXPECT_FLOAT_EQ(slider.normalizedValue(), c.normalized) << c.set;
        EXPECT_EQ(reported, c.event ? std::vector<float>{c.value} : std::vector<float>{}) << c.set;
        // All cases share one fill, so without a change it may still show the slider before.
        if (c.event) {
            EXPECT_FLOAT_EQ(fill.anchorMax.x, c.normalized) << c.set;
        }
    }
}

TEST_F(SliderTest, NormalizedSetterAndSilentSetter) {
    auto& slider = MakeBox("Slider", MakeCanvas("Canvas", 0), 0, 0, 100, 10).AddComponent<Slider>();
    slider.minValue = 0;
    slider.maxValue = 200;
    int events = 0;
    slider.onValueChanged.AddListener([&events](float) { ++events; });
    slider.SetNormalizedValue(0.75f);
    EXPECT_FLOAT_EQ(slider.value(), 150.0f);
    slider.SetValueWithoutNotify(20.0f);
    EXPECT_FLOAT_EQ(slider.value(), 20.0f);
    EXPECT_EQ(events, 1);
}
