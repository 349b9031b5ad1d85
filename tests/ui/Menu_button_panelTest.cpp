/*
 * Checks that opening an event menu activates its object and enters it in the UI root's list of
 * active pop-ups, and that closing undoes both.
 */
#include <gtest/gtest.h>

#include "tests/ui/GameUiFixture.h"
#include "ui/Menu_button_panel.h"

namespace {
class EventMenu final : public Menu_button_panel {
public:
    bool Init_panel() override { return true; }
    bool Set_icon_active() override { return false; }
};

using Menu_button_panelTest = GameUiFixture;
}  // namespace

TEST_F(Menu_button_panelTest, OpenPanelsAreListedInTheUiRoot) {
    GameObject& object = GameObject::Create("EventMenu", &holder->canvas->gameObject());
    EventMenu& menu = object.AddComponent<EventMenu>();
    // Starts inactive, so the active state seen below can come from the open call alone.
    object.SetActive(false);
    EXPECT_TRUE(menu.Event_time_check());

    menu.On_click_open_button();
    EXPECT_TRUE(object.activeSelf());
    ASSERT_EQ(root->list_active_popup.size(), 1u);
    EXPECT_EQ(root->list_active_popup.front().Get(), &object);

    menu.On_click_close_button();
    EXPECT_FALSE(object.activeSelf());
    EXPECT_TRUE(root->list_active_popup.empty());
}
