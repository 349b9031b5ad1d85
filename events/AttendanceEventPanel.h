#pragma once
#include <vector>

#include "engine/core/ObjectRef.h"
#include "events/AttendanceEventObject.h"
#include "ui/Popups.h"

class GameObject;

// The eight-day attendance: seven day cells and the large day-8 cell. The event hub shows and hides it.
class AttendanceEventPanel final : public Popups {
public:
    static constexpr const char* PopupName = "attendanceEventPopUp";
    static constexpr int SortOrder = 50;

    std::vector<ObjectRef<AttendanceEventObject>> attendanceObjectList;
    ObjectRef<GameObject> Attendance6;

    static void Template(GameObject& root);

    // True fills the cells and shows the panel on the show area at order 50; false hides it.
    void SetVisiblePanel(bool toggle);
    // Cell i gets table row i; the day-8 cell row 7.
    void InitializeAttendanceObjectList();

    // Every entry of attendanceRewardCheck is 1.
    static bool CheckAllReceiveReward();
};
