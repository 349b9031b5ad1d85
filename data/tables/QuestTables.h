#pragma once
#include "data/DBManager.h"
#include "data/tables/SheetTable.h"

// Readers of the quest, mission, tutorial and event tables. All read columns by position, row after row, and stop
// at the first row whose first cell is empty. Each throws a SheetError on a cell it cannot read and then leaves the
// store (and the tutorial quest kind lists) as they were, so a failed sheet can be read again.
class QuestTables {
public:
    static constexpr const char* TutorialSheet = "XL1_001.Tutorial";
    static constexpr const char* DailyQuestSheet = "XL1_027.DailyQuest";
    static constexpr const char* EventAttendanceSheet = "XL1_028.EventAttendance";
    static constexpr const char* RepeatQuestSheet = "XL1_029.RepeatQuest";
    static constexpr const char* EventTimeSheet = "XL1_041.EventTime";
    static constexpr const char* OpenEventSheet = "XL1_042.OpenEvent";
    static constexpr const char* WeeklyQuestSheet = "XL1_045.WeeklyQuest";
    static constexpr const char* TutorialMenuSheet = "XL1_049.TutorialList";
    static constexpr const char* TipSheet = "XL1_055.TipText";
    static constexpr const char* StartMissionSheet = "XL1_064.StartMission";
    static constexpr const char* StartMissionTitleSheet = "XL1_065.StartMissionTitle";

    // Index, (column 1 unread), name, target, reward type, reward; the weekly sheet adds the active flag ("True" or
    // "False" in any case). Appended.
    static void ReadDailyQuests(const SheetTable& sheet, DBManager& store);
    static void ReadRepeatQuests(const SheetTable& sheet, DBManager& store);
    static void ReadWeeklyQuests(const SheetTable& sheet, DBManager& store);

    // Group, entry, then the mission. A new group gets its own entry map; a group and entry pair already in the
    // store, or twice in the sheet, is an error.
    static void ReadStartMissions(const SheetTable& sheet, DBManager& store);
    // Cell 1 of every row, appended.
    static void ReadStartMissionTitles(const SheetTable& sheet, DBManager& store);

    // Appended; each row's index also joins the TutorialQuestManager list its kind keyword (cell 1, matched
    // exactly) names, and the upgrade and stage kinds join the value-assign list too. maxTutoCount becomes the
    // last index of the table.
    static void ReadTutorialQuests(const SheetTable& sheet, DBManager& store);
    // Segment, title, reward type, reward value, unlock key (an unknown or empty key: no unlock needed). Replaces
    // the list.
    static void ReadTutorialMenu(const SheetTable& sheet, DBManager& store);

    // Index, (column 1 unread), name, then four parallel comma lists. Appended.
    static void ReadEventAttendance(const SheetTable& sheet, DBManager& store);
    // Title, start, end: the dates as the backend's date texts, where a text that is no date gives the device's
    // time now. Replaces the windows; a title twice in the sheet is an error.
    static void ReadEventTimes(const SheetTable& sheet, DBManager& store);
    // Slot, item type, item index, amount, and the item kind by its member name or its number. Replaces the list;
    // a kind that names no member is an error.
    static void ReadOpenEvent(const SheetTable& sheet, DBManager& store);
    // Index and text, appended.
    static void ReadTips(const SheetTable& sheet, DBManager& store);
};
