/*
 * Checks how toggles in a group pass the on state among themselves, which events that raises and
 * in what order, and when a tap is taken or refused. All toggles write to one log, and TakeLog
 * empties it as it reads, so a check sees only what happened since the last one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiInput.h"
#include "tests/engine/ui/UiFixture.h"

namespace {
// Three toggles A, B, C in one group, each logging "<name> on/off" on every change and with a check mark image.
class ToggleTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        GameObject& canvas = MakeCanvas("Canvas", 0);
        group = &canvas.AddComponent<ToggleGroup>();
        for (const char* name : {"A", "B", "C"}) {
            auto& toggle = MakeBox(name, canvas, 0, 0, 10, 10).AddComponent<Toggle>();
            toggle.graphic =
                MakeImage(std::string(name) + "Mark", toggle.gameObject(), 0, 0, 10, 10).GetComponent<Image>();
            // The name is captured as a pointer, which stays good after the loop because it points
            // to a string literal.
            toggle.onValueChanged.AddListener(
                [this, name](bool on) { log.push_back(std::string(name) + (on ? " on" : " off")); });
            toggle.SetGroup(group);
            toggles.push_back(&toggle);
        }
    }

    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
};
}  // namespace

TEST_F(ToggleTest, TurningOneOnTurnsTheOthersOffAndTheOneOnStaysOn) {
    Toggle& a = *toggles[0];
    Toggle& b = *toggles[1];
    a.SetIsOn(true);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"A on"}));
    EXPECT_TRUE(a.graphic->enabled());

    EXPECT_TRUE(b.OnPointerClick());
    // The toggle that goes off reports before the one that comes on.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"A off", "B on"}));
    EXPECT_FALSE(a.graphic->enabled());
    EXPECT_EQ(group->ActiveToggle(), &b);

    EXPECT_TRUE(b.OnPointerClick()) << "the tap is taken";
    EXPECT_TRUE(b.isOn()) << "but the only one on cannot be switched off";
    EXPECT_TRUE(TakeLog().empty());

    // With this set, the same tap that did nothing before switches B off and leaves the group with
    // none on.
    group->allowSwitchOff = true;
    b.OnPointerClick();
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"B off"}));
}

TEST_F(ToggleTest, WithoutNotifyAndOutsideAGroup) {
    Toggle& c = *toggles[2];
    c.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(c.isOn());
    EXPECT_TRUE(TakeLog().empty());
    c.SetIsOn(true);
    EXPECT_TRUE(TakeLog().empty()) << "no change, no event";

    // C leaves the group while it is on and keeps that state. It can then be switched off by
    // itself, although allowSwitchOff is still false on the group.
    c.SetGroup(nullptr);
    toggles[0]->SetIsOn(true);
    EXPECT_TRUE(c.isOn()) << "out of the group, it is left alone";
    c.SetIsOn(false);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"A on", "C off"}));

    c.interactable = false;
    // A refused tap returns false, unlike a tap on the only toggle that is on, which returns true
    // without a change.
    EXPECT_FALSE(c.OnPointerClick());
    EXPECT_FALSE(c.isOn());
}
