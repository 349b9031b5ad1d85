#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/DrawListBuilder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiInput.h"
#include "growth/Upgrade_object.h"
#include "growth/Upgrade_panel.h"
#include "modes/BossDungeonBattlePanel.h"
#include "modes/BossDungeonInfoPanel.h"
#include "modes/GoldDungeonBattlePanel.h"
#include "modes/GoldDungeonInfoPanel.h"
#include "modes/MateRescueBattlePanel.h"
#include "modes/MysteryDungeonBattlePanel.h"
#include "modes/MysteryDungeonInfo.h"
#include "tests/modes/DungeonFixture.h"
#include "ui/ComponentsInChildren.h"
#include "ui/Item_Object.h"
#include "ui/MainCanvasRef.h"
#include "ui/Top_panel.h"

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

// The boss's drops and the mystery run's puppies fill the lower half the upgrade rows leave: a full row of cells
// and more lies under the field, above the skill row and on the screen, off the party and its targets.
TEST_F(DungeonBattleHudTest, TheRunsRewardCellsStandUnderTheField) {
    const Rect rows = RectTransform::Of(*root->upgrade_panel()).WorldRect();
    const float skillRowTop = RectTransform::Of(*MainCanvasRef::instance()->skillPanel).WorldRect().yMax();
    auto expectUnderField = [&](const std::vector<ObjectRef<Item_Object>>& cells, std::size_t count) {
        ASSERT_EQ(cells.size(), count);
        for (const ObjectRef<Item_Object>& cell : cells) {
            ASSERT_TRUE(cell && cell->gameObject().activeInHierarchy());
            const Rect at = cell->rectTransform().WorldRect();
            const std::string what = DrawListBuilder::PathOf(cell->gameObject());
            EXPECT_LE(at.yMax(), rows.yMax()) << what << " lies on the field";
            EXPECT_GE(at.yMin(), skillRowTop) << what << " lies on the skill row";
            EXPECT_GE(at.xMin(), rows.xMin()) << what;
            EXPECT_LE(at.xMax(), rows.xMax()) << what << " runs off the screen";
        }
    };
    std::vector<ItemObjectInfo> drops;
    for (int i = 0; i < BossDungeonBattlePanel::DropSlots; ++i) drops.emplace_back(4, 0, 0, i, 1, false, std::nullopt);
    Hub();
    BossDungeonInfoPanel::Get()->SetVisiblePanel(1);
    BossDungeonInfoPanel::Get()->OnClickStart();
    BossDungeonBattlePanel* boss = BossDungeonBattlePanel::inst();
    boss->UpdateItemObjectList(drops);
    Step();
    expectUnderField(boss->itemObjectList, drops.size());
    boss->OnClickExitDungeon();

    Hub();
    MysteryDungeonInfo::Get()->SetVisiblePanel(1);
    MysteryDungeonInfo::Get()->OnClickStart();
    MysteryDungeonBattlePanel* mystery = MysteryDungeonBattlePanel::inst();
    for (int id = 0; id < 16; ++id) mystery->itemObjectInfoList.emplace_back(2, -1, 0, id, 1, false, std::nullopt);
    mystery->UpdateItemObjectList();
    Step();
    expectUnderField(mystery->itemObjectList, 16);
}

// The top bar's ticker runs in a band under the bar over every screen: each battle screen starts below it, so a tip
// never runs through a title, a timer or the exit button.
TEST_F(DungeonBattleHudTest, EachBattleScreenStartsUnderTheTopBarsTicker) {
    const float tickerBottom = RectTransform::Of(*top->bragBar).WorldRect().yMin();
    const std::pair<const char*, DungeonBattleHud*> screens[] = {
        {"gold", GoldDungeonBattlePanel::Get()},
        {"boss", BossDungeonBattlePanel::inst()},
        {"mystery", MysteryDungeonBattlePanel::inst()},
        {"mate rescue", MateRescueBattlePanel::Instance()},
    };
    for (const auto& [name, screen] : screens) {
        ASSERT_TRUE(screen) << name;
        screen->Show(50);
        Step();
        int drawn = 0;
        for (const Graphic* graphic : ComponentsInChildren<Graphic>(screen->gameObject())) {
            if (!graphic->isActiveAndEnabled()) continue;
            const Rect at = graphic->rectTransform().WorldRect();
            EXPECT_LE(at.yMax(), tickerBottom) << name << ": " << DrawListBuilder::PathOf(graphic->gameObject());
            ++drawn;
        }
        EXPECT_GT(drawn, 3) << name;
        screen->Hide();
    }
}
}  // namespace
