#include <gtest/gtest.h>

#include <functional>

#include "engine/render/DrawListBuilder.h"
#include "engine/ui/UiInput.h"
#include "growth/Upgrade_object.h"
#include "growth/Upgrade_panel.h"
#include "modes/BossDungeonBattlePanel.h"
#include "modes/BossDungeonInfoPanel.h"
#include "modes/GoldDungeonBattlePanel.h"
#include "modes/GoldDungeonInfoPanel.h"
#include "modes/MysteryDungeonBattlePanel.h"
#include "modes/MysteryDungeonInfo.h"
#include "tests/modes/DungeonFixture.h"

namespace {
class DungeonBattleHudTest : public DungeonFixture {
protected:
    void SetUp() override {
        DungeonFixture::SetUp();
        LoadSheet("015.GoldDungeon.tsv", GoldDungeonObject::SheetKey);
        GoldDungeonObject::ResetForTests();
    }
    bool RowsShown() const { return root->upgrade_panel()->activeInHierarchy(); }
    // What a finger on the first upgrade row's button reaches.
    static std::string FirstRowTap() {
        Button& button = *Upgrade_panel::Instance()->upgradeObject.front()->upgradeButton;
        const GameObject* target = UiInput::TapTarget(button.rectTransform().WorldRect().center());
        return target ? DrawListBuilder::PathOf(*target) : "nothing";
    }
};

// The stage's upgrade rows lie over the lower half of the screen: while a dungeon's fight runs they are hidden, so
// they neither cover the battle nor take its taps, and either way out of the run brings them back.
TEST_F(DungeonBattleHudTest, TheUpgradeRowsHideForTheFightAndComeBackWhenItEnds) {
    struct Case {
        const char* label;
        std::function<void()> start;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"gold, left",
         [] {
             GoldDungeonInfoPanel::Get()->SetVisiblePanel(1);
             GoldDungeonInfoPanel::Get()->OnClickStart();
         },
         [] { GoldDungeonBattlePanel::Get()->OnClickExitDungeon(); }},
        {"gold, finished",
         [] {
             GoldDungeonInfoPanel::Get()->SetVisiblePanel(1);
             GoldDungeonInfoPanel::Get()->OnClickStart();
         },
         [] { GoldDungeonBattlePanel::Get()->OnClickGameOverDungeon(); }},
        {"boss, left",
         [] {
             BossDungeonInfoPanel::Get()->SetVisiblePanel(1);
             BossDungeonInfoPanel::Get()->OnClickStart();
         },
         [] { BossDungeonBattlePanel::inst()->OnClickExitDungeon(); }},
        {"boss, finished",
         [] {
             BossDungeonInfoPanel::Get()->SetVisiblePanel(1);
             BossDungeonInfoPanel::Get()->OnClickStart();
         },
         [] { BossDungeonBattlePanel::inst()->OnClickGameOverDungeon(); }},
        {"mystery, left",
         [] {
             MysteryDungeonInfo::Get()->SetVisiblePanel(1);
             MysteryDungeonInfo::Get()->OnClickStart();
         },
         [] { MysteryDungeonBattlePanel::inst()->OnClickExitDungeon(); }},
        {"mystery, finished",
         [] {
             MysteryDungeonInfo::Get()->SetVisiblePanel(1);
             MysteryDungeonInfo::Get()->OnClickStart();
         },
         [] { MysteryDungeonBattlePanel::inst()->OnClickGameOverDungeon(); }},
    };
    for (const Case& c : cases) {
        Hub();
        ASSERT_TRUE(RowsShown()) << c.label;
        c.start();
        Step();
        ASSERT_NE(manager->Mode(), 0) << c.label;
        EXPECT_FALSE(RowsShown()) << c.label;
        EXPECT_EQ(FirstRowTap().find("upgradeButton"), std::string::npos) << c.label << ": " << FirstRowTap();
        c.end();
        Step();
        EXPECT_EQ(manager->Mode(), 0) << c.label;
        EXPECT_TRUE(RowsShown()) << c.label;
    }
}
}  // namespace
