#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Singletone.h"
#include "engine/time/DateTime.h"

// The speed arbiter: each frame it decides the game manager's timescale from the game's own request, a forced
// speed (the x2 offer) and a tester's speed, in rising precedence. -1 means "no value". It also carries two
// developer simulations that write their numbers to "/log.txt".
class StageChanger final : public Singletone<StageChanger> {
public:
    float timescale = -1;
    float forcetimescale = -1;
    float testertimescale = -1;
    int32_t chpater = 0;
    int32_t stage = 0;
    bool startCheck = false;
    double checkCount = -1;
    double checkStartmoney = -1;
    DateTime checkTime;
    std::string time;
    std::vector<double> checkList;
    std::string log;

    void Update() override;

    void ChangeStage();
    void NoticeTest();
    void UpgradeCostSimulate();
    void StageEarningSimulate();
    // The gold cost of the upgrade upgradeIndex (0 attack .. 4 life) from level upgrade_Level; 0 past the cap.
    static int64_t GetUpgradeCost(int upgradeIndex, int upgrade_Level);
    // The game's own speed request (slow motion, 1 to end it); nothing without an arbiter.
    static void SetGameSpeed(float value);
    // The marked bottom-menu button (0, the upgrades, while no bottom-menu screen is open); 0 without a bar.
    static int ActiveBottomMenu();

private:
    void WriteCheckList();
};
