/*
 * Walks the button bar of the library and mate screens and checks which panel is the active bottom
 * panel after each press. PressTheBar is a template, so one walk serves both screens, which answer
 * to the same four click methods. The walk ends with the bottom panel closed, and the second run
 * starts by opening the mate screen.
 */
#include <gtest/gtest.h>

#include "tests/growth/LibraryFixture.h"
#include "ui/UIManager.h"

namespace {
class LibraryBarTest : public LibraryFixture {
protected:
    // From screen, the bar opens each library tab, then the mate screen, then closes the bottom panel.
    template <typename Screen>
    void PressTheBar(Screen& screen, const char* from) {
        // Both runs would fail on the same lines, so the trace names the screen the walk started
        // from.
        SCOPED_TRACE(from);
        screen._OnClickEquip();
        Library_panel* library = Library_panel::Instance();
        // A failed ASSERT leaves just this walk; the test still goes on to the next one.
        ASSERT_NE(library, nullptr);
        EXPECT_EQ(root->active_bottom_panel.Get(), &library->gameObject());
        EXPECT_EQ(library->lastLibraryPanel, 1);
        EXPECT_TRUE(library->equipmentPanel.Get()->activeSelf());
        EXPECT_FALSE(library->puppyPanel.Get()->activeSelf());

        screen._OnClickPuppy();
        EXPECT_EQ(root->active_bottom_panel.Get(), &library->gameObject());
        EXPECT_EQ(library->lastLibraryPanel, 0);
        EXPECT_TRUE(library->puppyPanel.Get()->activeSelf());

        screen._OnClickMate();
        MatePanel* mates = MatePanel::Instance();
        ASSERT_NE(mates, nullptr);
        EXPECT_EQ(root->active_bottom_panel.Get(), &mates->gameObject());
        EXPECT_TRUE(mates->gameObject().activeSelf());
        EXPECT_FALSE(library->gameObject().activeSelf());

        screen._OnClickExit();
        EXPECT_EQ(root->active_bottom_panel.Get(), nullptr);
        EXPECT_FALSE(mates->gameObject().activeSelf());
    }
};
}  // namespace

TEST_F(LibraryBarTest, TheBarOfTheLibraryAndMateScreensOpensTheTabsAndScreensItNamesAndCloses) {
    PressTheBar(OpenLibrary(), "library");
    PressTheBar(OpenMates(), "mates");
}
