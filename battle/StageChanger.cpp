/*
 * Settles the game speed each frame and runs the cost and earning simulations. Other code only
 * leaves a request in timescale through SetGameSpeed; Update then passes the winning value to the
 * game manager. Both simulations are armed by startCheck and share checkCount, checkList and the
 * log writer, but checkCount is the upgrade index in one and a computed result in the other.
 */
#include "battle/StageChanger.h"

#include <cmath>
#include <cstddef>

#include "backend/ServerManager.h"
#include "battle/GameManager.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataPath.h"
#include "ui/Bottom_panel.h"
#include "ui/UIManager.h"

namespace {
constexpr int MaxSimulatedLevels = 1000000;

struct UpgradeCurve {
    int32_t cap;
    const std::vector<int32_t>* boundary;
    const std::vector<int32_t>* multiple;
    float factor;
};
}  // namespace

// Later writes win, so the order of these lines is the precedence. With timescale 1 and a forced
// 2, the manager gets 1 and then 2 every frame; once the forced value is back at -1, the 1 stays.
void StageChanger::Update() {
    UpgradeCostSimulate();
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    // Without a request yet, the manager's present speed is adopted, so -1 is not pushed into it
    // here.
    if (timescale == -1) timescale = manager->timescale;
    if (timescale != manager->timescale) manager->timescale = timescale;
    if (forcetimescale != -1) manager->timescale = forcetimescale;
    if (testertimescale != -1) manager->timescale = testertimescale;
}

// Overwrites the best stage along with the current one, so a lower stage here also lowers the
// recorded progress.
void StageChanger::ChangeStage() {
    auto& user = Data::pbData.newUserInfo;
    user.userChapter = user.bestChapter = chpater;
    user.userStage = user.bestStage = stage;
    if (GameManager* manager = GameManager::Instance()) manager->Restart_stage();
}

void StageChanger::NoticeTest() {
    GameManager::toDayConnect = false;
    Data::pbData.userEventAttendanceData.isNotice = false;
    Data::pbData.userEventAttendanceData.isTodayAttendance = false;
    Data::SaveLocal();
}

void StageChanger::UpgradeCostSimulate() {
    if (!startCheck) return;
    checkList.clear();
    // Levels past every cap cost 0, so the walk always ends; the bound only guards a table without a cap.
    for (int n = 1; n <= MaxSimulatedLevels; ++n) {
        const int64_t cost = GetUpgradeCost(static_cast<int>(checkCount), n);
        checkList.push_back(static_cast<double>(cost));
        if (cost == 0) break;
    }
    WriteCheckList();
    startCheck = false;
}

void StageChanger::StageEarningSimulate() {
    if (!startCheck) {
        checkStartmoney = -1;
        return;
    }
    const double gold = static_cast<double>(Data::pbData.newUserInfo.gold);
    const DateTime now = ServerManager::ServerTime();
    if (checkStartmoney == -1) {
        checkStartmoney = gold;
        checkTime = now;
    }
    checkCount = (gold - checkStartmoney) / 75 * 10;
    // While armed, each window of 300 seconds adds one result, moves to the next chapter and
    // resets checkStartmoney to -1, so the following call opens a new window.
    const TimeSpan elapsed = now - checkTime;
    time = std::to_string(elapsed.Ticks() / TimeSpan::TicksPerSecond);
    if (elapsed >= TimeSpan::FromSeconds(300)) {
        checkList.push_back(checkCount);
        checkStartmoney = -1;
        chpater += 1;
        ChangeStage();
        WriteCheckList();
    }
}

int64_t StageChanger::GetUpgradeCost(int upgradeIndex, int upgrade_Level) {
    const DBManager* tables = DBManager::Instance();
    if (!tables) return 0;
    const UpgradeCostInfo& info = tables->upgradeCostInfo;
    UpgradeCurve curve{};
    switch (upgradeIndex) {
        case 0:
            curve = {tables->upgradeAttackDamageMax, &info.adCostBoundary, &info.adCostMultiple, 0.05f};
            break;
        case 1:
            curve = {tables->attackSpeedMax, &info.asCostBoundary, &info.asCostMultiple, 0.05f};
            break;
        case 2:
            curve = {tables->attackCriticalDamage_max, &info.crdCostBoundary, &info.crdCostMultiple, 0.1f};
            break;
        case 3:
            curve = {tables->attackCriticalPercentMax, &info.crpCostBoundary, &info.crpCostMultiple, 0.1f};
            break;
        case 4:
            curve = {tables->lifeMax, &info.lifeCostBoundary, &info.lifeCostMultiple, 0.05f};
            break;
        default:
            return 0;
    }
    // The price depends on the level being bought, a, one above the current level. A level equal
    // to the cap can still be bought.
    const int a = upgrade_Level + 1;
    if (a > curve.cap) return 0;
    const std::vector<int32_t>& boundary = *curve.boundary;
    const std::vector<int32_t>& multiple = *curve.multiple;
    if (boundary.size() < 2) return 0;
    // For level 9 with a multiple of 2 and a factor of 0.05: (100 + 9 * 2) * 0.05 = 5.9, floored
    // to 5. A segment without a multiple counts it as 0.
    auto cost = [&](std::size_t k) {
        const float m = k < multiple.size() ? static_cast<float>(multiple[k]) : 0.0f;
        const float fa = static_cast<float>(a);
        return static_cast<int64_t>(std::floor((fa * fa + static_cast<float>(upgrade_Level) * m) * curve.factor));
    };
    for (std::size_t k = 0; k + 1 < boundary.size(); ++k) {
        // Segments exclude their lower bound and include their upper one: with bounds 0, 100 and
        // 200, a = 100 falls in the first and 101 in the second.
        if (boundary[k] < a && a <= boundary[k + 1]) {
            const int64_t value = cost(k);
            // Level 0 with factor 0.05 would floor to 0, which UpgradeCostSimulate takes as the
            // end of the curve, so the least price here is 1.
            return value < 1 ? 1 : value;
        }
    }
    // A level outside all segments uses the last segment's multiple. The size check above keeps
    // this subtraction from wrapping.
    return cost(boundary.size() - 2);
}

void StageChanger::WriteCheckList() {
    std::string text;
    for (double value : checkList) text += std::to_string(static_cast<int64_t>(std::llround(value))) + "\n";
    log = text;
    AtomicFile::Write(DataPath::Get() + "/log.txt", text);
}

// The request reaches the manager at the next Update, and a forced or tester's speed still
// overrides it.
void StageChanger::SetGameSpeed(float value) {
    if (StageChanger* changer = inst()) changer->timescale = value;
}

int StageChanger::ActiveBottomMenu() {
    UIManager* root = UIManager::Instance();
    const Bottom_panel* bottom = root ? root->bottom_panel() : nullptr;
    return bottom ? bottom->active_bottom_menu : 0;
}
