// The red-dot conditions of the side content and the shop: the gold dungeon, the treasure-hunt walk and its
// mini-games, the full idle reward, the shop's free diamonds, the advertisement buffs and the first-purchase
// daily rewards. The pass alarms come from the pass pop-up's own check.
#include <cstddef>

#include "backend/ServerManager.h"
#include "data/Data.h"
#include "guide/UnlockPop.h"
#include "shop/AdBuffPanel.h"
#include "ui/AlarmRed.h"
#include "ui/AlarmRedAccess.h"

namespace {
using namespace AlarmRedAccess;

constexpr int DigsForAlarm = 10;
constexpr double IdleFullHours = 3.0;
constexpr int ShopChapter = 2;
constexpr int32_t FirstPurchaseMade = 2;
// Caps how many entries of adBuffTimeList are turned into alarms, whatever the length of the list.
constexpr std::size_t AdBuffCount = 3;
}  // namespace

void AlarmRed::CheckDungeonNow() {
    if (!Unlocked(UnlockContentType::Dungeon)) return;
    // The ticket list is read only once the gold flag is up; an empty list would then throw from
    // at(0), and CheckRoutine would end the pass there.
    if (dungeonBools.at(0) && User().dungeonTicketList.at(0) >= 1) Add(AlarmType::Dungeon_Mine);
}

void AlarmRed::CheckRambleNow() {
    const NewUserInfo& user = User();
    if (!Unlocked(UnlockContentType::Ramble)) return;
    if (user.digCount >= DigsForAlarm) Add(AlarmType::Ramble);
    // The unlock tests form a chain: while ConcenGame is locked, the RecruitGame and SkillGame
    // alarms are not reached, whatever their own counts are.
    if (!Unlocked(UnlockContentType::ConcenGame)) return;
    if (user.concenGameCount > 0) Add(AlarmType::ConcenGame);
    if (!Unlocked(UnlockContentType::RecruitGame)) return;
    if (user.recruitGameCount > 0) Add(AlarmType::RecruitGame);
    if (Unlocked(UnlockContentType::SkillGame) && user.drawGameCount > 0) Add(AlarmType::SkillGame);
}

void AlarmRed::CheckIdleFullAlarmNow() {
    const TimeSpan idle = ServerManager::ServerTime() - DateTime(User().idlestartTime);
    // TotalHours counts fractions: 2 hours 59 minutes is about 2.98 and raises nothing, 3 hours
    // exactly does.
    if (idle.TotalHours() >= IdleFullHours) Add(AlarmType::IdleFull);
}

void AlarmRed::CheckShopAlarmNow() {
    const NewUserInfo& user = User();
    if (user.bestChapter < ShopChapter) return;
    // The advertisement alarm is considered only when no free count is left, so one pass adds the
    // red or the blue one, not both.
    if (user.freeMeatCount > 0) {
        Add(AlarmType::ShopFreeMeat);
    } else if (user.freeMeatAdCount > 0) {
        alarmBlueList.push_back(BlueAlarmType::MeatAD);
    }
}

void AlarmRed::CheckBuffAdAlarmNow() {
    if (AdBuffPanel::CheckAutoBuff()) return;
    const std::vector<float>& timeLeft = User().adBuffTimeList;
    // Stops at the shorter of the list and three, so a short list gives fewer alarms instead of an
    // error. Index 2 becomes BuffAD_1 + 2, which needs those enumerators to stay consecutive.
    for (std::size_t i = 0; i < timeLeft.size() && i < AdBuffCount; ++i) {
        if (timeLeft[i] <= 0.0f)
            alarmBlueList.push_back(
                static_cast<BlueAlarmType>(static_cast<int>(BlueAlarmType::BuffAD_1) + static_cast<int>(i)));
    }
}

void AlarmRed::CheckFirstPurchase() {
    const NewUserInfo& user = User();
    if (user.packagePopList.at(0) != FirstPurchaseMade) return;
    const int64_t daysSince = user.loginDay - user.firstPurchaseDay;
    for (std::size_t i = 0; i < user.FP_state.size(); ++i) {
        // With a purchase on day 10 and a login day of 12, daysSince is 2 and entries 0 to 2 can
        // count. The cast keeps the comparison signed, so a negative difference matches no entry.
        if (static_cast<int64_t>(i) <= daysSince && user.FP_state[i] == 0) {
            Add(AlarmType::FirstPurchaseReward);
            return;
        }
    }
}
