#pragma once
#include <gtest/gtest.h>

#include <string>

#include "data/tables/SheetTable.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "minigames/RambleMenu.h"
#include "minigames/WalkPanel.h"
#include "modes/Dungeon_panel.h"
#include "minigames/WalkUpgrade.h"
#include "minigames/WalkUpgradeData.h"
#include "tests/ui/AlarmRedFixture.h"
#include "ui/MenuPanelRegistry.h"

// The game scene's UI with the walk registered and the game manager's frame loop (which runs the refill), a server clock standing at Now, a four-level aim table and a best
// stage of 0-4, where a kill pays 12 gold.
class WalkFixture : public AlarmRedFixture {
protected:
    void SetUp() override {
        AlarmRedFixture::SetUp();
        WalkPanel::Register();
        // The dungeon tab holds the ramble menu, which keeps the sweep's automatic digs.
        MenuPanelRegistry::Register("dungeon_panel", Dungeon_panel::Template, Dungeon_panel::SetVisible);
        WalkPanel::digCountTime = 0;
        WalkUpgradeData::Read(SheetTable::FromText(WalkUpgradeData::Sheet,
                                                   "level\tnowValue\tnextValue\tprice\tisMax\t\v"
                                                   "1\t1.0\t1.1\t5000\tfalse\t\v"
                                                   "2\t1.5\t1.6\t11000\tfalse\t\v"
                                                   "3\t1.6\t1.7\t24200\tfalse\t\v"
                                                   "10\t1.9\t1.9\t0\ttrue\t\v"));
        user().bestChapter = 0;
        user().bestStage = 4;
        // Digs refill from now on, and the manager has chosen its stage mode.
        user().dig_rTime = Now.Ticks();
        Step();
    }
    void TearDown() override {
        Random::SetNextValuesForTests({});
        MenuPanelRegistry::Unregister(WalkPanel::PanelName);
        MenuPanelRegistry::Unregister("dungeon_panel");
        WalkUpgradeData::ResetForTests();
        WalkPanel::digCountTime = 0;
        AlarmRedFixture::TearDown();
    }

    // Opens the walk and steps until the puppy has run in.
    WalkPanel& Open() {
        EXPECT_TRUE(holder->SetPanelVisible(WalkPanel::PanelName, 1));
        WalkPanel* walk = WalkPanel::Instance();
        EXPECT_NE(walk, nullptr);
        for (int i = 0; i < 100 && !walk->isStart; ++i) Step();
        EXPECT_TRUE(walk->isStart);
        Step();
        return *walk;
    }
    // Every buried item hidden, then the first one shown at x with the kind given.
    static DiggingObject& Bury(WalkPanel& walk, DiggingObject::RewardList kind, float x) {
        for (const auto& item : walk.itemObjectList) item->gameObject().SetActive(false);
        DiggingObject& item = *walk.itemObjectList.front();
        item.gameObject().SetActive(true);
        item.ItemIndex = kind;
        RectTransform::Of(item.gameObject()).anchoredPosition.x = x;
        return item;
    }
    // Past the last dig's debounce and its resolution, with the dig button back.
    void AfterDig() { Step(6); }
    static RambleMenu& Menu() { return *RambleMenu::Find(); }
    // The server clock, which the frames move on from there.
    void SetServerTime(DateTime time) { server->servertime = time; }
    int64_t ServerNow() const { return server->servertime.Ticks(); }
};
