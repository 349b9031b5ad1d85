/*
 * Drives the attendance visit through the same buttons a player taps. VisitEvents first closes a
 * shown reminder, then, on an empty screen and once the visit time has come, starts PlayEvents as
 * a coroutine. That routine opens the event pop-up, claims the open daily cells, stamps the
 * monthly attendance and closes the pop-up. Between taps it pauses and looks the pop-ups up again,
 * and a payout is logged only when the shared player data shows that the tap claimed it.
 */
#include <string>
#include <vector>

#include "app/PlayLog.h"
#include "app/ScriptedPlayer.h"
#include "data/Data.h"
#include "data/ItemObjectInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Time.h"
#include "events/AttendanceEventPanel.h"
#include "events/EventPop.h"
#include "events/EventRewardPop.h"
#include "events/MonthAttendPop.h"
#include "guide/UnlockPop.h"
#include "ui/PopupRef.h"
#include "ui/Popups.h"
#include "ui/Reward_instance_panel.h"
#include "ui/UIManager.h"

namespace {
// A short look after each tap, in game seconds.
constexpr double TapPause = 0.7;

// Null covers a missing registry, a pop-up not registered, one of another type and one that is
// hidden, so callers need a single test. The result holds only for the moment; look it up again
// after a tap or a wait.
template <typename T>
T* ShownPopup(const char* name) {
    PopupRef* registry = PopupRef::inst();
    auto* pop = registry ? dynamic_cast<T*>(registry->Existing(name)) : nullptr;
    return pop && pop->gameObject().activeInHierarchy() ? pop : nullptr;
}

bool RewardsShown() {
    const Reward_instance_panel* rewards = Reward_instance_panel::Instance();
    return rewards && rewards->gameObject().activeInHierarchy();
}

// Joins the items with commas: value 3, type 6 and index 2 give "3 summon tickets of kind 2",
// while value 5 of type 3, whose name is empty, gives "5 of kind 3".
std::string Pay(const std::vector<ItemObjectInfo>& items) {
    static const char* const Kinds[] = {"bones", "meat", "puppy", "", "", "", "summon tickets of kind "};
    std::string text;
    for (const ItemObjectInfo& item : items) {
        if (!text.empty()) text += ", ";
        const bool named = item.itemType >= 0 && item.itemType < 7 && *Kinds[item.itemType];
        text += std::to_string(item.value) + " " +
                (named ? Kinds[item.itemType] : "of kind " + std::to_string(item.itemType));
        if (item.itemType == 2 || item.itemType == 6) text += std::to_string(item.itemIndex);
    }
    return text.empty() ? "nothing" : text;
}

// What a monthly cell pays, by its kind.
const char* const MonthKinds[] = {
    "mine tickets",          "jail tickets",       "boss tickets",    "mystery tickets",      "shovels",
    "concentration tickets", "recruit tickets",    "drawing tickets", "skill summon tickets", "puppy summon tickets",
    "random S puppy",        "random S equipment", "random S skill",  "random S unit"};

// Days count from zero but the cells' names from one, so day 0 taps "day1"; the last day has its
// own object outside that row.
std::string CellPath(int day) {
    return day == AttendanceEventObject::LastDay
               ? "Attendance6/receiveButton"
               : "attendanceEventPopUp/panel/day" + std::to_string(day + 1) + "/receiveButton";
}
}  // namespace

void ScriptedPlayer::VisitEvents() {
    if (!UIManager::Instance()) return;
    // The reminder over everything is closed as soon as it shows, also over another round's screen (a summon
    // result it covers would wait forever), but not during a lesson or a talk; otherwise the round waits for a
    // quiet screen.
    if (const EventRewardPop* shown = ShownPopup<EventRewardPop>(EventRewardPop::PopupName)) {
        if (tutorialShown || talking) return;
        // Its panel grows in first; until then the pop-up's backdrop takes every tap.
        if (!shown->panel || RectTransform::Of(*shown->panel).localScale.x < 1.0f) return;
        if (TapPath("EventRewardPop/panel/closeButton")) PlayLog::Event("closed the attendance reminder");
        return;
    }
    // Returning here leaves eventVisitAt as it was, so a visit that is due starts on the first
    // call that finds the screen free.
    if (InRound() || !UnlockPop::ScreenIsEmpty()) return;
    if (Time::unscaledTime() < eventVisitAt) return;
    // Set before the round starts, so a visit that ends early, as when the event button takes no
    // tap, also waits the full interval.
    eventVisitAt = Time::unscaledTime() + EventVisitSeconds;
    eventRound = StartCoroutine(PlayEvents());
}

Routine ScriptedPlayer::PlayEvents() {
    if (!TapPath("openEventButton")) co_return;
    co_await WaitForSecondsRealtime(TapPause);
    if (!ShownPopup<EventPop>(EventPop::PopupName)) co_return;
    TapPath("eventPop/tabBar/tab1");
    co_await WaitForSecondsRealtime(TapPause);
    if (auto* panel = ShownPopup<AttendanceEventPanel>(AttendanceEventPanel::PopupName)) {
        // A reference, not a copy: the check after each tap must see the mark which that tap sets.
        const UserAttendanceData& attendance = Data::pbData.userEventAttendanceData;
        for (int day = 0; day < AttendanceEventObject::Days; ++day) {
            const auto at = static_cast<std::size_t>(day);
            // Either list may be shorter than the number of days; a day without an entry is
            // skipped like one that is closed or already paid.
            if (at >= attendance.attendanceActiveCheck.size() || at >= attendance.attendanceRewardCheck.size() ||
                attendance.attendanceActiveCheck[at] != 1 || attendance.attendanceRewardCheck[at] != 0)
                continue;
            if (!TapPath(CellPath(day))) break;
            // The tap may have hidden the panel, so it is fetched anew before its cell is read for
            // the log.
            panel = ShownPopup<AttendanceEventPanel>(AttendanceEventPanel::PopupName);
            const AttendanceEventObject* cell = !panel ? nullptr
                                                : day == AttendanceEventObject::LastDay
                                                    ? panel->Attendance6->GetComponent<AttendanceEventObject>()
                                                    : panel->attendanceObjectList[at].Get();
            if (cell && attendance.attendanceRewardCheck[at] == 1)
                PlayLog::Event("attendance day " + std::to_string(day + 1) + ": " + Pay(cell->itemObjectInfoList));
            // The reward display has to go before the next cell is tapped; this wait has no time
            // limit.
            co_await WaitUntil([] { return !RewardsShown(); });
            co_await WaitForSecondsRealtime(TapPause);
        }
    }
    if (ShownPopup<EventPop>(EventPop::PopupName)) {
        TapPath("eventPop/tabBar/tab3");
        co_await WaitForSecondsRealtime(TapPause);
    }
    if (MonthAttendPop* month = ShownPopup<MonthAttendPop>(MonthAttendPop::PopupName);
        month && month->pendingData && !Data::pbData.newUserInfo.monthAttendToday) {
        // Copied before the tap, so the log names the day that was stamped even if the panel
        // changes its pending data.
        const MonthAttendData stamped = *month->pendingData;
        if (TapPath("monthAttendPop/panel/attendBtn") && Data::pbData.newUserInfo.monthAttendToday)
            PlayLog::Event("monthly attendance day " + std::to_string(stamped.day) + ": " +
                           std::to_string(stamped.count) + " " + MonthKinds[static_cast<int>(stamped.type)]);
        co_await WaitUntil([] { return !RewardsShown(); });
        co_await WaitForSecondsRealtime(TapPause);
    }
    if (ShownPopup<EventPop>(EventPop::PopupName)) TapPath("eventPop/tabBar/closeButton");
}
