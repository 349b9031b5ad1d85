/*
 * Checks how a panel inside a pop-up is opened and closed. With the UI built, Open scales the
 * panel in and Close deactivates it after its animation; without it both act at once. HasClosed
 * tells when the pop-up itself may be hidden: it needs a pop-up in the Show state and a panel that
 * has gone inactive.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "tests/ui/GameUiFixture.h"
#include "tests/ui/TestPopups.h"
#include "ui/PopupPanel.h"

namespace {
class PopupPanelTest : public GameUiFixture {
protected:
    GameObject& PanelOf(Popups& popup) {
        GameObject& panel = GameObject::Create("panelBG", &popup.gameObject());
        RectTransform::Of(panel);
        return panel;
    }
};

class PopupPanelWithoutUiTest : public PopupPanelTest {
protected:
    // Set in the constructor, which gtest runs before SetUp.
    PopupPanelWithoutUiTest() { buildUi = false; }
};
}  // namespace

TEST_F(PopupPanelTest, OpensWithThePopInAndTheShownPopupHidesOnceTheCloseHasPlayed) {
    Step();
    TestPopup& pop = *registry->Get<TestPopup>("testPopA");
    pop.Show(50);
    GameObject& panel = PanelOf(pop);
    panel.SetActive(false);

    PopupPanel::Open(&panel, 1.5f);
    EXPECT_TRUE(panel.activeSelf());
    // The scale starts at 0.3 and reaches the requested 1.5 within five steps, half a second.
    EXPECT_FLOAT_EQ(RectTransform::Of(panel).localScale.x, 0.3f);
    Step(5);
    EXPECT_FLOAT_EQ(RectTransform::Of(panel).localScale.x, 1.5f);
    EXPECT_FALSE(PopupPanel::HasClosed(pop, &panel));

    PopupPanel::Close(&panel, 1.5f);
    EXPECT_TRUE(panel.activeSelf()) << "the close animation plays first";
    EXPECT_FALSE(PopupPanel::HasClosed(pop, &panel));
    Step(5);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_TRUE(PopupPanel::HasClosed(pop, &panel));

    // The panel stays inactive here; the changed state alone turns the answer to false.
    pop.Hide();
    EXPECT_FALSE(PopupPanel::HasClosed(pop, &panel)) << "a hidden pop-up has nothing left to hide";
}

TEST_F(PopupPanelWithoutUiTest, WithoutTheAnimationsThePanelGoesAtOnceAndAMissingPanelIsLeftAlone) {
    GameObject& object = GameObject::Create("pop");
    TestPopup& pop = object.AddComponent<TestPopup>();
    // The state is set by hand because this pop-up never goes through Show, and HasClosed would
    // otherwise be false.
    pop.state = PopupState::Show;
    GameObject& panel = PanelOf(pop);

    PopupPanel::Close(&panel, 1.0f);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_TRUE(PopupPanel::HasClosed(pop, &panel));
    PopupPanel::Open(&panel, 1.0f);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(RectTransform::Of(panel).localScale.x, 1.0f) << "no pop-in without the animations";

    PopupPanel::Open(nullptr, 1.0f);
    PopupPanel::Close(nullptr, 1.0f);
    EXPECT_FALSE(PopupPanel::HasClosed(pop, nullptr));
}
