/*
 * Builds the attendance pop-up and fills its day cells from the attendance table. Template makes
 * seven small cells and the large one, and InitializeAttendanceObjectList later hands each cell
 * its table row by position. SetVisiblePanel repeats that fill on every showing, so the cells
 * follow the current table and save.
 */
#include "events/AttendanceEventPanel.h"

#include <algorithm>
#include <string>

#include "data/DBManager.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/UiLayout.h"

namespace {
// The initializer runs for its side effect: it ties the pop-up's name to Template during static
// initialization. Nothing reads the variable.
[[maybe_unused]] const bool registered =
    PopupRegistry::Register(AttendanceEventPanel::PopupName, AttendanceEventPanel::Template);

constexpr int OrdinaryDays = 7;

// Gives null when the store is absent or the table has no such row, and the cell then keeps the
// row it has. The pointer leads into the store's vector, so use it at once rather than keep it.
const AttendanceData* Row(std::size_t day) {
    const DBManager* store = DBManager::Instance();
    if (!store || day >= store->eventAttendanceDataList.size()) return nullptr;
    return &store->eventAttendanceDataList[day];
}
}  // namespace

void AttendanceEventPanel::Template(GameObject& root) {
    root.name = PopupName;
    AttendanceEventPanel& pop = root.AddComponent<AttendanceEventPanel>();
    // A dim backdrop over the screen; the event hub's tab bar stays in front of it.
    UiLayout::Stretch(pop.rectTransform());
    root.AddComponent<Image>().color = Color(0, 0, 0, 0.6f);
    GameObject& frame = GameObject::Create("panel", &root);
    UiLayout::Place(RectTransform::Of(frame), "AttendanceEventPanel.panel");
    frame.AddComponent<Image>().sprite = "attendance_background";
    UiLayout::AddPlaced<RichText>(frame, "title", "AttendanceEventPanel.title").text =
        LanguageManager::TranslateSingleWord("Attendance Event");
    // Cells are appended in day order because the list position later selects the table row. Names
    // count from one: day 0 becomes "day1" and is placed by "AttendanceEventPanel.day1".
    for (int day = 0; day < OrdinaryDays; ++day) {
        const std::string name = "day" + std::to_string(day + 1);
        GameObject& cell = GameObject::Create(name, &frame);
        UiLayout::Place(RectTransform::Of(cell), "AttendanceEventPanel." + name);
        pop.attendanceObjectList.emplace_back(&AttendanceEventObject::Build(cell, false));
    }
    // The large cell stays out of attendanceObjectList and takes row 7 separately, although its
    // object is named Attendance6.
    GameObject& large = GameObject::Create("Attendance6", &frame);
    UiLayout::Place(RectTransform::Of(large), "AttendanceEventPanel.day8");
    AttendanceEventObject::Build(large, true);
    pop.Attendance6 = &large;
}

void AttendanceEventPanel::InitializeAttendanceObjectList() {
    for (std::size_t i = 0; i < attendanceObjectList.size(); ++i)
        if (AttendanceEventObject* cell = attendanceObjectList[i].Get()) cell->InitializeObject(Row(i));
    GameObject* large = Attendance6.Get();
    if (!large) return;
    large->SetActive(true);
    if (auto* cell = large->GetComponent<AttendanceEventObject>())
        cell->InitializeObject(Row(AttendanceEventObject::LastDay));
}

void AttendanceEventPanel::SetVisiblePanel(bool toggle) {
    if (!toggle) {
        gameObject().SetActive(false);
        Hide();
        return;
    }
    // Filling comes before activation, so the panel does not appear with the previous showing's
    // contents.
    InitializeAttendanceObjectList();
    gameObject().SetActive(true);
    PlaceInShowArea(SortOrder);
}

bool AttendanceEventPanel::CheckAllReceiveReward() {
    const std::vector<int32_t>& claimed = Data::pbData.userEventAttendanceData.attendanceRewardCheck;
    // An empty list yields true, because all_of holds when there is nothing to test; {1, 1, 0}
    // yields false.
    return std::all_of(claimed.begin(), claimed.end(), [](int32_t entry) { return entry == 1; });
}
