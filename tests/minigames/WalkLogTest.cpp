/*
 * Checks which records reach the server's item logs when digs refill, a dig is spent, a find is
 * paid and a drone's reward is collected. Both tests work through the panels themselves and then
 * compare complete lists of name, amount and source, so an extra record fails as surely as a
 * missing one. The panel registry, the refill timer and the drone table are static and outlive a
 * test, which is why the fixture sets up and clears them around the base fixture.
 */
#include <gtest/gtest.h>

#include "data/Data.h"
#include "data/tables/SheetTable.h"
#include "minigames/DroneInfo.h"
#include "minigames/DronePopUp.h"
#include "minigames/WalkPanel.h"
#include "modes/Dungeon_panel.h"
#include "tests/minigames/MinigameFixture.h"
#include "ui/MainCanvasRef.h"
#include "ui/MenuPanelRegistry.h"

namespace {
class WalkLogTest : public MinigameFixture {
protected:
    using Record = MinigameFixture::Record;

    void SetUp() override {
        MinigameFixture::SetUp();
        WalkPanel::Register();
        MenuPanelRegistry::Register("dungeon_panel", Dungeon_panel::Template, Dungeon_panel::SetVisible);
        // Zero makes the next refill check due at once, whatever an earlier test left in this
        // static timer.
        WalkPanel::digCountTime = 0;
    }
    void TearDown() override {
        MenuPanelRegistry::Unregister(WalkPanel::PanelName);
        MenuPanelRegistry::Unregister("dungeon_panel");
        DroneInfo::ResetForTests();
        MinigameFixture::TearDown();
    }
    static NewUserInfo& user() { return Data::pbData.newUserInfo; }
};

TEST_F(WalkLogTest, RefillsDigsAndFindsAreLoggedAsTheyHappenAndAFullCountLogsNoRefill) {
    const DateTime now(2026, 12, 31, 12, 0, 0);
    SetServerTime(now);
    user().digCount = 17;
    // Three and a half minutes hold three whole ones, so 17 digs become 20, which is also the cap.
    user().dig_rTime = now.AddMinutes(-3).AddSeconds(-30).Ticks();
    StepAWhile(5);
    EXPECT_EQ(user().digCount, 20);

    MainCanvasRef::instance()->SetPanelVisible(WalkPanel::PanelName, 1);
    WalkPanel& walk = *WalkPanel::Instance();
    ASSERT_TRUE(StepUntil([&] { return walk.isStart; }, 600));
    StepAWhile(2);
    // With every other item hidden, the dig can only meet the one placed at x 0, whatever the walk
    // has spawned.
    for (const auto& item : walk.itemObjectList) item->gameObject().SetActive(false);
    DiggingObject& item = *walk.itemObjectList.front();
    item.gameObject().SetActive(true);
    item.ItemIndex = DiggingObject::RewardList::Meat;
    RectTransform::Of(item.gameObject()).anchoredPosition.x = 0;
    const int64_t diamonds = user().diamond;
    walk.OnClickDiggingButton();
    StepAWhile(2);
    // The find is random, so the log is compared with the measured change in the balance and not
    // with a fixed number.
    const int64_t found = user().diamond - diamonds;
    ASSERT_GE(found, 5);
    EXPECT_LE(found, 15);

    EXPECT_EQ(Delivered(QuorServer::useItemLog, 1),
              (std::vector<Record>{{"DigCount", 1, "MinigameRamble"}}));
    EXPECT_EQ(Delivered(QuorServer::getItemLog, 1), (std::vector<Record>{{"Meat", found, "MinigameRamble"}}));
    // The games' ticket refills log every check; the walk's logs only the digs it added.
    std::vector<Record> digRefills;
    for (const Record& record : Logged(QuorServer::getItemLog, true))
        if (std::get<0>(record) == "DigCount") digRefills.push_back(record);
    // One record carries the whole refill, 20 - 17 = 3, instead of one record for each minute.
    EXPECT_EQ(digRefills, (std::vector<Record>{{"DigCount", 3, "DailyRefill"}}));
}

TEST_F(WalkLogTest, ADroneLogsItsDiamondsOnTheDroneRoute) {
    // The table has a single row, so the 30 in its diamond column is the amount the log must show.
    DroneInfo::Read(SheetTable::FromText(DroneInfo::Sheet, "index\ttypeSkinName\ttypeProbability\tdiamond\t"
                                                           "rewardProbability\t\vDIA_00001\tdia\t100\t30\t1\t\v"));
    DronePopUp& pop = *DronePopUp::Get();
    pop.InitPanel(DroneType::DIA);
    StepAWhile(5);
    pop.OnClickItemSlot(0);
    ASSERT_TRUE(StepUntil([&] { return pop.receiveButton->gameObject().activeSelf(); }, 1200));
    pop.OnClickReceiveButton();
    EXPECT_EQ(user().droneRewardCount, 1);
    EXPECT_EQ(Delivered(QuorServer::getItemLog, 1), (std::vector<Record>{{"Meat", 30, "Drone"}}));
}
}  // namespace
