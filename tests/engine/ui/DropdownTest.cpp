/*
 * Checks that a dropdown's value, caption and change event stay in step as options are added,
 * chosen and cleared. A Text on a separate box serves as the caption, and a listener records what
 * onValueChanged reports.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Dropdown.h"
#include "tests/engine/ui/UiFixture.h"

namespace {
using DropdownTest = UiFixture;
}

TEST_F(DropdownTest, TheChoiceStaysWithinTheOptionsAndIsReportedOnChange) {
    struct Case {
        int set, value;
        bool event;
    };
    // 9 is clamped to the last index, 3. An event depends on the value after clamping: -4 becomes
    // 0, which is already chosen, so nothing is reported.
    const Case cases[] = {{2, 2, true}, {0, 0, false}, {9, 3, true}, {-4, 0, false}};
    GameObject& canvas = MakeCanvas("Canvas", 0);
    for (const Case& c : cases) {
        // Built anew for each case, so the value starts at 0; a choice left by the case before
        // would change which calls count as a change.
        GameObject& object = MakeBox("Dropdown", canvas, 0, 0, 100, 20);
        Text& caption = MakeBox("Label", object, 0, 0, 100, 20).AddComponent<Text>();
        Dropdown& dropdown = object.AddComponent<Dropdown>();
        dropdown.captionText = &caption;
        dropdown.AddOptions({"a", "b", "c", "d"});
        EXPECT_EQ(caption.text, "a");
        std::vector<int> reported;
        dropdown.onValueChanged.AddListener([&reported](int value) { reported.push_back(value); });
        dropdown.SetValue(c.set);
        EXPECT_EQ(dropdown.value(), c.value) << c.set;
        EXPECT_EQ(caption.text, dropdown.options[static_cast<std::size_t>(c.value)]) << c.set;
        EXPECT_EQ(reported, c.event ? std::vector<int>{c.value} : std::vector<int>{}) << c.set;
    }
}

TEST_F(DropdownTest, ClearingTheOptionsEmptiesTheCaptionAndChoosesNothingQuietly) {
    GameObject& canvas = MakeCanvas("Canvas", 0);
    Text& caption = MakeBox("Label", canvas, 0, 0, 100, 20).AddComponent<Text>();
    Dropdown& dropdown = MakeBox("Dropdown", canvas, 0, 0, 100, 20).AddComponent<Dropdown>();
    dropdown.captionText = &caption;
    dropdown.AddOptions({"1", "2", "3"});
    // Moves the choice off 0, so that clearing really changes the value. The listener would then
    // count an event if ClearOptions raised one.
    dropdown.SetValueWithoutNotify(2);
    int events = 0;
    dropdown.onValueChanged.AddListener([&events](int) { ++events; });
    dropdown.ClearOptions();
    EXPECT_EQ(dropdown.value(), 0);
    EXPECT_EQ(caption.text, "");
    // With no options there is no last index to clamp to, so the value has to stay at 0 instead of
    // becoming -1 or 1.
    dropdown.SetValue(1);
    EXPECT_EQ(dropdown.value(), 0) << "no option to choose";
    EXPECT_EQ(events, 0);
}
