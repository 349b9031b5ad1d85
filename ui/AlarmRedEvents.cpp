// The red-dot conditions of quests, play-time rewards, starting missions, the timed events, the attendance and
// the monthly attendance, private chat and the ranking. The mail alarm comes from the mailbox's own check.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "backend/EventSettings.h"
#include "backend/ServerManager.h"
#include "battle/GameManager.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/core/Debug.h"
#include "events/PlaytimePanel.h"
#include "events/PuzzleEventPop.h"
#include "guide/UnlockPop.h"
#include "ui/AlarmRed.h"
#include "ui/AlarmRedAccess.h"

namespace {
using namespace AlarmRedAccess;

// The seconds of play at which each of the six play-time rewards is reached, on the 15-to-120-minute scale.
constexpr std::array<float, 6> PlayTimeMarks = {900, 1800, 3600, 5400, 7200, 7200};
constexpr int OpenEventProgress = 300;
// Together with OpenEventCoins this sets the price in CheckEventNow, which grows by 100 coins for
// every 5 steps of currentIndex.
constexpr int OpenEventStep = 5;
constexpr int OpenEventCoins = 100;
constexpr int32_t PuzzleGaugeFull = 1000;
constexpr const char* OpenEventTitle = "OpenEvent";
// A stored chat time keeps its date-time kind in the top two bits.
constexpr int64_t TicksMask = 0x3FFF'FFFF'FFFF'FFFF;

// Clearing the top two bits still leaves values above DateTime::MaxTicks, hence the clamp before a
// DateTime is built. The result is used for log text; CheckFriendChat compares the stored values
// as they are.
std::string StoredTime(int64_t value) {
    const int64_t ticks = value & TicksMask;
    return DateTime(ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks).ToInvariantString();
}

// The first quest that is complete and not claimed.
template <typename Row, typename Target>
bool FirstClaimable(const std::vector<Row>& table, const std::vector<int32_t>& values,
                    const std::vector<int32_t>& rewarded, Target target) {
    // The table sets the length. A rewarded or value list that is too short throws from at, which
    // CheckRoutine catches, unless an earlier row has already returned true. A value equal to its
    // target counts as complete.
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (rewarded.at(i) != 0) continue;
        if (values.at(i) >= target(table[i])) return true;
    }
    return false;
}
}  // namespace

void AlarmRed::CheckDailyQuestNow() {
    const DBManager* db = DBManager::Instance();
    if (!db) return;
    if (FirstClaimable(db->dailyQuestDataList, Save().userDailyQuest.dailyValueList,
                       Save().userDailyQuest.dailyIsRewarded,
                       [](const DailyQuestData& row) { return row.dailyTarget; }))
        Add(AlarmType::DailyQuest);
    if (FirstClaimable(db->weeklyQuestDataList, Save().userWeeklyQuest.weeklyValueList,
                       Save().userWeeklyQuest.weeklyIsRewarded,
                       [](const WeeklyQuestData& row) { return row.weeklyTarget; }))
        Add(AlarmType::WeeklyQuest);
}

void AlarmRed::CheckPlayTimeEventNow() {
    const std::vector<int32_t>& claimed = User().playtimeRewardList;
    if (!GameManager::Instance() || claimed.empty()) return;
    const float played = User().playTimeForContents;
    // Once per entry of the list: only repeats entries.
    for (std::size_t pass = 0; pass < claimed.size(); ++pass) {
        // With 2000 seconds played, the marks 900 and 1800 are passed; if both are unclaimed in a
        // list of six, Play_Time is added twice in each of six rounds, twelve times in all. The
        // claim entry is read only after its mark is passed, so a short list throws only then.
        for (std::size_t r = 0; r < PlayTimeMarks.size(); ++r) {
            if (played >= PlayTimeMarks[r] && claimed.at(r) == 0) Add(AlarmType::Play_Time);
        }
    }
}

void AlarmRed::CheckPlaytimeRewardNow() {
    const std::vector<int32_t>& claimed = User().playtimeRewardList;
    const double minutes = PlaytimePanel::playtime().TotalMinutes();
    for (std::size_t i = 0; i < claimed.size(); ++i) {
        // Claim entry i belongs to timeList entry i + 1, so entry 0 of timeList is not compared
        // here, and claim entries without a partner are skipped.
        if (claimed[i] != 0 || i + 1 >= PlaytimePanel::timeList.size()) continue;
        // Entry 0 maps to PlayTime1 and entry 2 to PlayTime1 + 2, so the enumerators have to stay
        // consecutive and in the order of the claim list.
        if (minutes >= PlaytimePanel::timeList[i + 1])
            Add(static_cast<AlarmType>(static_cast<int>(AlarmType::PlayTime1) + static_cast<int>(i)));
    }
}

void AlarmRed::CheckStartMissionAlarmNow() {
    const DBManager* db = DBManager::Instance();
    if (!db) return;
    UserStartMissionData& missions = User().userStartMissionData;
    const auto days = static_cast<int32_t>(db->startMissionDic.size());
    // Keys are counted up from 0 to the size of the map, so they must have no gaps: at throws on a
    // missing one and the pass ends. The same holds for the mission indexes inside a group.
    for (int32_t key = 0; key < days; ++key) {
        const std::map<int32_t, StartMissionInfo>& group = db->startMissionDic.at(key);
        const auto count = static_cast<int32_t>(group.size());
        for (int32_t index = 0; index < count; ++index) {
            const UserStartMissionData::MissionData& state = missions.GetMissionData(key, index);
            // A mission counts when its progress has reached missionValue and its reward is still
            // unclaimed.
            if (state.missionProgress < group.at(index).missionValue || state.isRewarded) continue;
            // Key 0 has an alarm of its own. Key 1 gives StartMission1 - 1 + 1, which is
            // StartMission1, and key 3 gives StartMission1 + 2, so these enumerators must follow
            // the order of the keys.
            Add(key == 0 ? AlarmType::StartMissionComplete
                         : static_cast<AlarmType>(static_cast<int>(AlarmType::StartMission1) - 1 + key));
            // One claimable mission is enough for this key; the outer loop goes on with the next.
            break;
        }
    }
}

void AlarmRed::CheckEventNow() {
    const DBManager* db = DBManager::Instance();
    const NewUserInfo& user = User();
    // Repeats the progress test of RunConditions, so the rule also holds when this is called on
    // its own.
    if (!db || user.bestChapter * 100 + user.bestStage < OpenEventProgress) return;
    // Without its row in the event table the opening event does not run.
    const auto row = db->eventTimeDataDic.find(OpenEventTitle);
    if (row == db->eventTimeDataDic.end()) return;
    const int64_t now = ServerManager::ServerTime().Ticks();
    // Both ends belong to the event: a time equal to startTime or endTime still counts.
    if (now < row->second.startTime || now > row->second.endTime) return;
    const OpenEventData& coins = Save().openEventData;
    // The division drops the remainder before multiplying: a currentIndex of 7 gives 7 / 5 = 1, so
    // 100 + 100 = 200 coins are needed, while indexes 0 to 4 need 100.
    if (coins.coinCount >= coins.currentIndex / OpenEventStep * OpenEventCoins + OpenEventCoins)
        Add(AlarmType::OpenEvent);
}

void AlarmRed::CheckPuzzleEvent() {
    if (!Unlocked(UnlockContentType::OperationEvent) || !EventSettings::GetBool(EventSettings::PUZZLE) ||
        PuzzleEventPop::IsComplete())
        return;
    // A full gauge alone is not enough: pz_daystate must still be 0.
    if (User().pz_todayCount >= PuzzleGaugeFull && User().pz_daystate == 0) Add(AlarmType::PuzzleEvent);
}

void AlarmRed::CheckRulletEvent() {
    if (!Unlocked(UnlockContentType::OperationEvent) || !EventSettings::GetBool(EventSettings::RULLET)) return;
    const NewUserInfo& user = User();
    // One count above zero is enough, and the alarm is added once however many are.
    if (user.rulletfreecount > 0 || user.rulletcount > 0 || user.spuppybox > 0) Add(AlarmType::RulletEvent);
}

void AlarmRed::CheckMonthAttendNow() {
    if (!Unlocked(UnlockContentType::MonthAttend)) return;
    const DateTime now = ServerManager::ServerTime();
    const NewUserInfo& user = User();
    // A count above the day of the month ends the check: on day 4 a count of 5 returns, while a
    // count of 4 goes on.
    if (user.monthAttendCount > now.Day()) return;
    if (!user.monthAttendToday) {
        Add(AlarmType::MonthAttendToday);
    } else if (user.monthAttendAdTime < now.Ticks()) {
        // Reached only once monthAttendToday is set, so the red and the blue alarm do not come
        // from the same pass. The stored time is in ticks and must lie before the server time.
        alarmBlueList.push_back(BlueAlarmType::MonthAttendAD);
    }
}

void AlarmRed::CheckAttendanceEventNow() {
    const UserAttendanceData& attendance = Save().userEventAttendanceData;
    for (std::size_t i = 0; i < attendance.attendanceActiveCheck.size(); ++i) {
        // The reward list is read only for active entries, and one that is too short throws there
        // and ends the pass. The first active, unrewarded entry settles the result.
        if (attendance.attendanceActiveCheck[i] == 1 && attendance.attendanceRewardCheck.at(i) != 1) {
            Add(AlarmType::Attendance);
            return;
        }
    }
}

void AlarmRed::CheckFriendChat() {
    const NewUserInfo& user = User();
    for (const auto& [friendKey, latest] : user.chatLatestTime) {
        const auto seen = user.chatLatestSeeTime.find(friendKey);
        // A seen time equal to the latest one counts as read. A friend with no seen time at all
        // falls through to the alarm, without the log lines, which need that time.
        if (seen != user.chatLatestSeeTime.end() && seen->second >= latest) continue;
        if (seen != user.chatLatestSeeTime.end()) {
            Debug::Log("채팅본시간 : " + StoredTime(seen->second));
            Debug::Log("채팅최신시간 : " + StoredTime(latest));
        }
        Add(AlarmType::FriendChat);
        // One unread chat is enough, so the remaining friends are neither compared nor logged.
        return;
    }
}

void AlarmRed::CheckRankingNow() {
    if (Unlocked(UnlockContentType::Ranking) && !User().rankCheck) Add(AlarmType::Rank);
}
