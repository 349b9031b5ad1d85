/*
 * Checks when the drone overlay is available and when a drone flies: the daily reward count
 * switches the overlay, and a countdown that runs only in stage mode launches the flight, which a
 * tap turns into the pop-up.
 */
#include <gtest/gtest.h>

#include "tests/minigames/DroneFixture.h"

namespace {
class DronePanelTest : public DroneFixture {
protected:
    GameObject& Drone() { return *drones->droneObject; }
};

TEST_F(DronePanelTest, TheOverlayShowsBelowTenRewardsADay) {
    GameObject* overlay = DronePanel::Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->activeSelf());
    // The 0 after the 10 shows that the overlay comes back once the count is reset.
    for (int count : {9, 10, 0}) {
        user().droneRewardCount = count;
        drones->FlightInspection();
        EXPECT_EQ(overlay->activeSelf(), count < 10) << count;
    }
}

TEST_F(DronePanelTest, AFlightStartsAfterThreeMinutesOfStagePlayAndPausesInOtherModes) {
    ASSERT_FALSE(Drone().activeSelf());
    Step(1790);
    EXPECT_FALSE(Drone().activeSelf());
    manager->currentGameMode = GameManager::GAMEMODE::GOLDMODE;
    Step(100);
    EXPECT_FALSE(Drone().activeSelf()) << "the countdown waits in a dungeon";
    manager->currentGameMode = GameManager::GAMEMODE::STAGEMODE;
    // Three minutes are about 1,800 steps. 1,790 and 11 pass that mark only together, and the 100
    // dungeon steps between must not count.
    Step(11);
    ASSERT_TRUE(Drone().activeSelf());
    const float x = RectTransform::Of(Drone()).anchoredPosition.x;
    Step(5);
    EXPECT_GT(RectTransform::Of(Drone()).anchoredPosition.x, x);

    // A tap opens the pop-up and the next flight comes three minutes later.
    drones->OnClickDrone();
    EXPECT_FALSE(Drone().activeSelf());
    EXPECT_TRUE(DronePopUp::Get()->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(drones->droneTime, DronePanel::FlightInterval);
}
}  // namespace
