/*
 * Keeps a running copy of the server's clock and resets the save's daily, weekly, monthly and
 * per-minute state when that clock passes a boundary. A reply to the time request sets servertime,
 * Update advances it by the frame time, and CheckTime compares its date with the boundaries stored
 * in the save. While servertime is still zero CheckTime does nothing, so the resets wait for the
 * first reply. The resets write straight into Data::pbData, and CheckTime saves it once they are
 * done.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "backend/QuorFunnel.h"
#include "backend/QuorServer.h"
#include "backend/ServerManager.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "events/DailyQuestPanel.h"
#include "events/MonthAttendData.h"
#include "minigames/DronePanel.h"
#include "modes/Dungeon_object.h"
#include "shop/PassPopup.h"
#include "shop/PuppyClubPopup.h"
#include "ui/AlarmRed.h"
#include "ui/MainCanvasRef.h"
#include "ui/UIManager.h"

namespace {
constexpr int DungeonCount = 4;
constexpr int DailyAdDungeonEntries = 2;
constexpr int DailyMinigameAdTickets = 2;
constexpr int DailyAlchemyShortens = 24;
constexpr int DailyPvpTickets = 3;
constexpr int DailyFriendPointExchanges = 30;
constexpr int LastAttendanceDayToOpen = 7;
constexpr int PlayMinutesQuest = 1;
// Positions in packagePurchaseList, grouped by the reset that clears them. No position stands in
// two of the lists.
const std::vector<int> DailyPackages = {30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 58};
const std::vector<int> WeeklyPackages = {42, 43, 44, 45, 46, 47, 48, 49, 50, 51};
const std::vector<int> MonthlyPackages = {14, 17, 27, 28, 29};

NewUserInfo& Player() {
    return Data::pbData.newUserInfo;
}

void Zero(std::vector<int32_t>& list) {
    std::fill(list.begin(), list.end(), 0);
}
}  // namespace

// ---- Server time ----

void ServerManager::Server_time_update(Action Success) {
    RequestServerTime(std::move(Success), {});
}

// Wraps the request in an Action so that the beforeServerTimeRequest hook, when set, decides when
// it starts; until the hook runs it, neither callback fires. The reply may come after this object
// is gone, so the callback holds an ObjectRef and then drops the reply without calling Success.
void ServerManager::RequestServerTime(Action Success, Action Fail) {
    const ObjectRef<ServerManager> self(this);
    Action request = [self, Success, Fail] {
        QuorServer::GetServerTime(
            [self, Success](const std::string& time) {
                ServerManager* manager = self.Get();
                if (!manager) return;
                manager->servertime = Data::DateParse(time);
                if (Success) Success();
            },
            [Fail](const std::string&) {
                Debug::LogError("ServerManager: the server time request failed");
                if (Fail) Fail();
            });
    };
    if (beforeServerTimeRequest) {
        beforeServerTimeRequest(std::move(request));
    } else {
        request();
    }
}

void ServerManager::Update() {
    // Unscaled time keeps the clock running while the game is paused or slowed. Zero means no
    // reply yet; advancing it would make the clock look set and start the resets on a meaningless
    // date.
    if (servertime.Ticks() != 0) servertime = servertime.AddMilliseconds(Time::unscaledDeltaTime() * 1000.0);
    CheckTime();
}

// ---- Calendar ----

void ServerManager::CheckTime() {
    if (servertime.Ticks() == 0) return;
    NewUserInfo& player = Player();
    const int64_t today = servertime.Date().Ticks();
    bool changed = false;
    // A new save only gets its boundaries here. InitFirstTime sets init_Time to today, so the
    // daily check below does not fire for it in the same call.
    if (player.init_Time == 0) {
        InitFirstTime();
        changed = true;
    }
    if (player.init_Time < today) {
        // One reset however many days were missed.
        InitDaily();
        player.init_Time = today;
        changed = true;
    }
    // Each of these moves its boundary by one period, so missed weeks and months catch up one per frame. A
    // boundary is the first moment of its period, so the reset runs on its day, not the day after.
    if (player.packageWeekTime <= today) {
        InitWeek();
        changed = true;
    }
    // Runs after the daily reset, so on the first of a month ResetUserData and the count of 1 have
    // the last word over InitDaily's attendance setup.
    if (player.packageMonthTime <= today) {
        InitMonth();
        changed = true;
    }
    // The minute countdown. This branch saves whether or not a reset ran, so it can return before
    // the save below.
    if (initTime <= 0.0f) {
        initTime = MinutelySeconds;
        InitMinutely();
        Data::SaveLocal();
        return;
    }
    initTime -= Time::unscaledDeltaTime();
    if (changed) Data::SaveLocal();
}

void ServerManager::InitFirstTime() {
    NewUserInfo& player = Player();
    const DateTime today = servertime.Date();
    player.init_Time = today.Ticks();
    // Midnight at the start of the next week. With Sunday as 0, a Wednesday adds 7 - 3 = 4 days
    // and lands on Sunday, and a Sunday adds a full 7, so the boundary is always after today.
    player.packageWeekTime = today.AddDays(7 - static_cast<int>(today.GetDayOfWeek())).Ticks();
    // The first of next month: 15 March gives 1 April. AddMonths carries December into the next
    // year.
    player.packageMonthTime = DateTime(today.Year(), today.Month(), 1).AddMonths(1).Ticks();
}

// Refills the daily allowances, clears the daily progress and moves the day counters on by one. It
// runs once per check, so loginDay counts days with a reset, not calendar days.
void ServerManager::InitDaily() {
    NewUserInfo& player = Player();
    PublicData& save = Data::pbData;
    player.playstart_Time = servertime.Ticks();
    if (QuorFunnel::inst()) QuorFunnel::LogRetention();
    for (int dungeon = 0; dungeon < DungeonCount && dungeon < static_cast<int>(player.dungeonTicketList.size());
         ++dungeon) {
        // The cap is added, not set: one ticket left over becomes three.
        if (player.dungeonTicketList[dungeon] < Dungeon_object::GetMaxTicket())
            player.GetDungeonTicket(dungeon, Dungeon_object::GetMaxTicket());
    }
    player.playTimeforThisDay = 0;
    player.playTimeForContents = 0;
    for (int dungeon = 0; dungeon < DungeonCount && dungeon < static_cast<int>(player.adDungeonCountList.size());
         ++dungeon)
        player.adDungeonCountList[dungeon] = DailyAdDungeonEntries;
    player.freeMeatCount = 1;
    player.freeMeatAdCount = 1;
    player.playstart_Time = servertime.Ticks();
    Zero(player.playtimeRewardList);
    SetPackagePurchaseZero(DailyPackages);
    player.alchemyShortenCount = DailyAlchemyShortens;
    player.sportsTicket = DailyPvpTickets;

    UserAttendanceData& attendance = save.userEventAttendanceData;
    // Opens one attendance slot per reset. A count of 3 marks slot 3 and becomes 4; after slot 7
    // the count is 8 and the condition stops it. The size check leaves a short list alone, but the
    // count still moves on.
    if (attendance.attendanceCount <= LastAttendanceDayToOpen) {
        const auto day = static_cast<std::size_t>(attendance.attendanceCount);
        if (day < attendance.attendanceActiveCheck.size()) attendance.attendanceActiveCheck[day] = 1;
        ++attendance.attendanceCount;
    }
    attendance.isTodayAttendance = false;
    attendance.isNotice = false;

    ++player.loginDay;
    player.Day1MailPresentIndex = 0;
    if (!player.boneShopProductIndexList.empty()) player.boneShopProductIndexList[0] = -1;
    if (!player.friendshipShopProductList.empty()) player.friendshipShopProductList[0].productIndex = -1;
    // Raising the count to 1 makes the condition false on later days, so this step is taken once.
    if (player.isGetObtReward && player.obtRewardCount <= 0) {
        ++player.obtRewardCount;
        player.isGetObtReward = false;
    }
    // The save's list is grown to the number of summon products, then each product gets its advert
    // limit back. An empty list is left empty.
    if (!player.adSummonCountList.empty()) {
        if (const DBManager* store = DBManager::Instance()) {
            const std::vector<SummonData>& products = store->summonDataList;
            if (player.adSummonCountList.size() < products.size()) player.adSummonCountList.resize(products.size(), 0);
            for (std::size_t i = 0; i < products.size(); ++i) player.adSummonCountList[i] = products[i].adLimit;
        }
    }
    Zero(save.userDailyQuest.dailyValueList);
    Zero(save.userDailyQuest.dailyIsRewarded);
    player.droneRewardCount = 0;
    // A time already passed means the effect has run out; one that still lies ahead survives the
    // daily reset.
    if (player.autodigTime < servertime.Ticks()) {
        player.autoDig = 0;
        player.autodigTime = servertime.Ticks();
    }
    if (player.buffEnchantTime < servertime.Ticks()) {
        player.buffUpgrade = 0;
        player.buffEnchantTime = servertime.Ticks();
    }
    std::fill(player.minigameAdCount.begin(), player.minigameAdCount.end(), DailyMinigameAdTickets);
    MonthAttendData::InitUserData();
    player.monthAttendToday = false;
    player.rulletfreecount = 1;
    player.pz_todayCount = 0;
    player.pz_daystate = 0;
    player.friendPointExchangeCount = DailyFriendPointExchanges;
    player.friendPointSendList.clear();
    player.friendPointReceieveList.clear();
    player.pc_todayreward = false;
    PuppyClubPopup::SendRewardMail();
    ++player.userStartMissionData.currentDate;
}

void ServerManager::InitWeek() {
    NewUserInfo& player = Player();
    SetPackagePurchaseZero(WeeklyPackages);
    // Counts from the old boundary, not from today, so the boundary stays on the same weekday
    // however late the player returns.
    player.packageWeekTime = DateTime(player.packageWeekTime).AddDays(7).Ticks();
    Zero(Data::pbData.userWeeklyQuest.weeklyValueList);
    Zero(Data::pbData.userWeeklyQuest.weeklyIsRewarded);
}

void ServerManager::InitMonth() {
    NewUserInfo& player = Player();
    player.packageMonthTime = DateTime(player.packageMonthTime).AddMonths(1).Ticks();
    SetPackagePurchaseZero(MonthlyPackages);
    player.monthAttendCount = 1;
    MonthAttendData::ResetUserData();
}

// Ends the timed advert removals whose end time has passed, then lets the drone panel run its
// inspection if the main canvas and the panel exist.
void ServerManager::InitMinutely() {
    NewUserInfo& player = Player();
    if (player.monthAdRemove == 1 && player.monthAdTime < servertime.Ticks()) {
        player.monthAdRemove = 0;
        player.monthAdTime = servertime.Ticks();
    }
    if (player.experienceAdRemove == 1 && player.experienceAdTime < servertime.Ticks()) player.experienceAdRemove = 0;
    if (MainCanvasRef::instance())
        if (DronePanel* drones = DronePanel::inst()) drones->FlightInspection();
}

// Grows the list when a position lies past its end: position 58 in a list of 20 makes it 59 long,
// with zeros in the gap. Negative positions are skipped.
void ServerManager::SetPackagePurchaseZero(const std::vector<int>& indexs) {
    std::vector<int32_t>& purchases = Player().packagePurchaseList;
    for (const int index : indexs) {
        if (index < 0) continue;
        if (purchases.size() <= static_cast<std::size_t>(index))
            purchases.resize(static_cast<std::size_t>(index) + 1, 0);
        purchases[static_cast<std::size_t>(index)] = 0;
    }
}

// An unknown event name or a missing table store counts as closed.
bool ServerManager::EventTimeCheck(const std::string& eventName) const {
    const DBManager* store = DBManager::Instance();
    if (!store) return false;
    const auto found = store->eventTimeDataDic.find(eventName);
    if (found == store->eventTimeDataDic.end()) return false;
    // Both ends lie outside the window.
    const int64_t now = servertime.Ticks();
    return now > found->second.startTime && now < found->second.endTime;
}

// ---- Attendance ----

void ServerManager::CallCheckAttendance() {
    CheckAttendance();
}

void ServerManager::CheckAttendance() {
    // Comes first so that a day change clears the quest values before this minute is counted;
    // otherwise the minute would be wiped with yesterday's progress.
    CheckTime();
    // Quest 1 of each list counts the minutes the game runs.
    if (UIManager::Instance())
        if (DailyQuestPanel* quests = DailyQuestPanel::inst()) {
            quests->DailyQuestUpdate(PlayMinutesQuest, 1);
            quests->WeeklyQuestUpdate(PlayMinutesQuest, 1);
        }
    AlarmRed::Check();
    if (PassPopup::CheckAlarmAction) PassPopup::CheckAlarmAction();
    Data::SaveLocal();
}
