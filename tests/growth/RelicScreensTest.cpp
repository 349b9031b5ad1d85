/*
 * Opens the two relic screens through their static click handlers and checks what that does to the
 * rest of the interface. A toggle has to keep four things in step: the screen itself, the root's
 * active bottom panel, the lit bottom button and the remembered library panel. The other tests
 * read the panel's size against the canvas, the resource counters and the grade filter.
 */
#include <gtest/gtest.h>

#include "growth/RelicItemResource.h"
#include "growth/RelicLibraryPanel.h"
#include "growth/RelicPanel.h"
#include "growth/RelicPop.h"
#include "tests/ui/AlarmRedFixture.h"
#include "ui/Bottom_panel.h"
#include "ui/TextMeshPro_OutlineObject.h"

namespace {
class RelicScreensTest : public AlarmRedFixture {
protected:
    bool Shown(const char* name) const {
        // A screen the registry does not hold gives null here and counts as not shown.
        Popups* popup = registry->Existing(name);
        return popup && popup->gameObject().activeInHierarchy();
    }
    // Gives the first lit button, or -1 when none is lit; it does not tell whether a later one is
    // lit as well.
    int LitButton() const {
        for (int i = 0; i < Bottom_panel::ButtonCount; ++i)
            if (holder->bottom_panel->IsIconOn(i)) return i;
        return -1;
    }
};

TEST_F(RelicScreensTest, TheRelicTabTogglesAsTheBottomPanelInTheStageModesOnly) {
    struct Case {
        void (*toggle)();
        const char* name;
        int lastPanel;
    };
    const Case cases[] = {{RelicPanel::_OnClickRelic, "relicPanel", 4}, {RelicPop::_OnClickRelic, "relicPop", 1}};
    for (const Case& c : cases) {
        manager->currentGameMode = GameManager::GAMEMODE::BOSSMODE;
        // The case before leaves its own number here, 4 after relicPanel, so without this reset
        // the check after the refusal would fail for relicPop.
        UIManager::lastLibraryPanel = 0;
        c.toggle();
        EXPECT_FALSE(Shown(c.name)) << c.name;
        EXPECT_EQ(root->simpleNoticeText->text, "Currently unavailable.");
        EXPECT_EQ(UIManager::lastLibraryPanel, 0) << "a refusal changes nothing";

        manager->currentGameMode = GameManager::GAMEMODE::STAGEBOSSMODE;
        c.toggle();
        EXPECT_TRUE(Shown(c.name)) << c.name;
        EXPECT_EQ(root->active_bottom_panel.Get(), &registry->Existing(c.name)->gameObject());
        EXPECT_EQ(LitButton(), Bottom_panel::LibraryButton);
        EXPECT_EQ(UIManager::lastLibraryPanel, c.lastPanel);
        // The same handler closes an open screen. The root then has no active bottom panel, and
        // the light goes back to the upgrade button.
        c.toggle();
        EXPECT_FALSE(Shown(c.name)) << c.name;
        EXPECT_EQ(root->active_bottom_panel.Get(), nullptr);
        EXPECT_EQ(LitButton(), Bottom_panel::UpgradeButton);
    }
}

TEST_F(RelicScreensTest, ThePanelBodyIsHalfTheCanvasHeightAndStandsInTheBottomPanelLayer) {
    RelicPanel::_OnClickRelic();
    auto* panel = registry->Get<RelicPanel>("relicPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gameObject().parent(), holder->middleParent.Get());
    // Heights are read only after a step, both here and after the resolution change, so that the
    // layout has had a frame to settle.
    Step();
    const float height = holder->canvasRect->rect().height;
    EXPECT_FLOAT_EQ(panel->panelRect->rect().height, height / 2);
    Screen::SetResolution(1080, 2400);
    Step();
    const float taller = holder->canvasRect->rect().height;
    // If the canvas kept its height, the last check would only repeat the first and prove nothing
    // about following a resize.
    ASSERT_NE(taller, height);
    EXPECT_FLOAT_EQ(panel->panelRect->rect().height, taller / 2);
}

TEST_F(RelicScreensTest, CountersShowPlainDigitsAndTheFilterLightsOneGrade) {
    // Five digits, so a thousands separator or a shortened form would show in the text.
    user().mysteryPiece = 12345;
    user().mysteryUpgrade1 = 7;
    RelicPop::_OnClickRelic();
    auto* pop = registry->Get<RelicPop>("relicPop");
    ASSERT_NE(pop, nullptr);
    // An assertion and not an expectation, because the lines below index both entries.
    ASSERT_EQ(pop->relicItemResourceList.size(), 2u);
    EXPECT_EQ(pop->relicItemResourceList[0]->countText->text->text, "12345 개 ");
    EXPECT_EQ(pop->relicItemResourceList[1]->countText->text->text, "7 개 ");
    EXPECT_EQ(pop->relicItemResourceList[0]->itemImage->sprite, "mystery_piece");

    RelicLibraryPanel& library = *pop->relicLibraryPanel;
    library._OnClickType(RelicBtnGrades::S);
    EXPECT_EQ(library.gradeType, RelicBtnGrades::S);
    // S is the button at position 1. The filter shows its choice through image alpha: 1 for the
    // chosen grade and 0 for the others.
    for (std::size_t i = 0; i < library.btns.size(); ++i) {
        const float alpha = library.btns[i]->gameObject().GetComponent<Image>()->color.a;
        EXPECT_FLOAT_EQ(alpha, i == 1 ? 1.0f : 0.0f) << i;
    }
}
}  // namespace
