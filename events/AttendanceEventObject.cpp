/*
 * Drives one day's cell of the attendance screen: it builds the widgets, shows whether the day is
 * open or claimed, and pays out the rewards. The state lives in two lists of the shared save
 * record, indexed by day, where 1 means open or claimed; the cell keeps its index and a copy of
 * the day's table row. Build comes first, then InitializeObject with a row. A click pays out, runs
 * InitializeObject again without a row to redraw from the changed record, and ends with a save.
 */
#include "events/AttendanceEventObject.h"

#include <algorithm>
#include <cstddef>

#include "data/DBManager.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/Formatter.h"
#include "growth/Library_panel.h"
#include "ui/AlarmRed.h"
#include "ui/ItemSprites.h"
#include "ui/Reward_instance_panel.h"
#include "ui/Top_panel.h"
#include "ui/UiLayout.h"

namespace {
// Reward type codes as they stand in a row's rewardTypeList. The payout handles these four;
// RewardSprite has a picture for all but Puppy.
constexpr int Gold = 0;
constexpr int Diamond = 1;
constexpr int Puppy = 2;
constexpr int SummonTicket = 6;
const Color Greyed(0.5f, 0.5f, 0.5f, 1);
const Color Claimable(0.23f, 0.02f, 0, 1);

// Gives a reference and not a copy, so writes through it change the live record.
UserAttendanceData& Record() {
    return Data::pbData.userEventAttendanceData;
}

// A day outside the list reads as 0, so a short list means not open or not claimed instead of an
// out-of-range access.
int32_t Entry(const std::vector<int32_t>& list, int day) {
    return day >= 0 && static_cast<std::size_t>(day) < list.size() ? list[static_cast<std::size_t>(day)] : 0;
}

// The name serves both as the child's name and as the tail of its layout key: "date" is placed by
// "AttendanceEventObject.date".
template <typename T>
T& Placed(GameObject& parent, const char* name) {
    return UiLayout::AddPlaced<T>(parent, name, std::string("AttendanceEventObject.") + name);
}

// Adds one to the record's exp, first raising a level 0 record to level 1 with one stat point.
// With no store, or a position outside the list, it logs an error and changes nothing.
void AddPuppyCopy() {
    const DBManager* store = DBManager::Instance();
    const int position = store ? store->GetConvertUnitIndex(AttendanceEventObject::PuppyRewardId) : -1;
    auto& owned = Data::pbData.userPuppyInfoList;
    if (position < 0 || static_cast<std::size_t>(position) >= owned.size()) {
        Debug::LogError("attendance: no record of puppy " + std::to_string(AttendanceEventObject::PuppyRewardId));
        return;
    }
    NewUserPuppyInfo& puppy = owned[static_cast<std::size_t>(position)];
    if (puppy.level == 0) {
        puppy.level = 1;
        puppy.statPoint = 1;
        Library_panel::AutoStatUpgradePuppy(position);
    }
    puppy.exp += 1;
}
}  // namespace

// The large cell gets three stat texts and no reward picture or value, the small one the reverse,
// so the methods that fill them test each pointer before using it.
AttendanceEventObject& AttendanceEventObject::Build(GameObject& root, bool large) {
    AttendanceEventObject& cell = root.AddComponent<AttendanceEventObject>();
    root.AddComponent<Image>().sprite = large ? "attendance_cell_large" : "attendance_cell";
    cell.date = &Placed<RichText>(root, "date");
    cell.titleText = &Placed<RichText>(root, "titleText");
    if (large) {
        cell.ATKText = &Placed<RichText>(root, "ATKText");
        cell.ACDText = &Placed<RichText>(root, "ACDText");
        cell.HPText = &Placed<RichText>(root, "HPText");
    } else {
        cell.rewardImage = &Placed<Image>(root, "rewardImage");
        cell.valueText = &Placed<RichText>(root, "valueText");
    }
    Image& button = Placed<Image>(root, "receiveButton");
    button.sprite = cell.backgroundSpriteList[0];
    cell.receiveButton = &button.gameObject().AddComponent<Button>();
    RichText& receive = GameObject::Create("receiveText", &button.gameObject()).AddComponent<RichText>();
    UiLayout::Stretch(receive.rectTransform());
    receive.text = LanguageManager::TranslateSingleWord("Receive");
    cell.receiveText = &receive;
    // The handler captures an ObjectRef and tests it on each click, so it does not rely on the
    // cell still existing.
    const ObjectRef<AttendanceEventObject> self(&cell);
    cell.receiveButton->onClick.AddListener([self] {
        if (AttendanceEventObject* live = self.Get()) live->OnClickReceiveReward();
    });
    Image& alarm = Placed<Image>(root, "alarmObject");
    alarm.sprite = "red_dot";
    cell.alarmObject = &alarm.gameObject();
    Image& claimed = Placed<Image>(root, "isRewardedObject");
    claimed.sprite = "attendance_check";
    cell.isRewardedObject = &claimed.gameObject();
    return cell;
}

// An empty result means there is no picture for the type; InitializeObject then leaves the sprite
// as it was.
std::string AttendanceEventObject::RewardSprite(int type, int index) {
    if (type == Gold || type == Diamond) return ItemSprites::Goods(type);
    if (type == SummonTicket) return ItemSprites::SummonTicket(index);
    return {};
}

// Pads a short record until the reward list holds Days entries. Each added day goes in at the
// front, open and unclaimed, so the existing marks move towards later days: a reward list {1, 1}
// that is one short becomes {0, 1, 1}.
bool AttendanceEventObject::BringToEightDays() {
    UserAttendanceData& record = Record();
    bool changed = false;
    while (record.attendanceRewardCheck.size() < Days) {
        Debug::LogError("attendance: a save of " + std::to_string(record.attendanceRewardCheck.size()) + " days");
        record.attendanceRewardCheck.insert(record.attendanceRewardCheck.begin(), 0);
        record.attendanceActiveCheck.insert(record.attendanceActiveCheck.begin(), 1);
        changed = true;
    }
    // Saved only after a change, since InitializeObject comes through here on every redraw.
    if (changed) Data::SaveLocal();
    return changed;
}

bool AttendanceEventObject::IsOpen() const {
    return Entry(Record().attendanceActiveCheck, index) == 1;
}

bool AttendanceEventObject::IsClaimed() const {
    return Entry(Record().attendanceRewardCheck, index) == 1;
}

// Takes a row to set the cell up, or null to redraw from the row kept earlier; with neither it
// does nothing. The row is copied, so the caller's pointer need not outlive the call.
void AttendanceEventObject::InitializeObject(const AttendanceData* attendance) {
    if (attendance) attendanceData = *attendance;
    if (!attendanceData) return;
    const AttendanceData& day = *attendanceData;
    index = day.index;
    if (titleText) titleText->text = day.name;
    // The last day shows stat texts instead of a reward. Other days show only the first entry,
    // while a click goes through the whole list.
    if (index != LastDay && !day.rewardTypeList.empty()) {
        const int type = day.rewardTypeList[0];
        const int kind = day.rewardIndexList.empty() ? 0 : day.rewardIndexList[0];
        const std::string sprite = RewardSprite(type, kind);
        if (rewardImage && !sprite.empty()) rewardImage->sprite = sprite;
        const int64_t value = day.rewardValueList.empty() ? 0 : day.rewardValueList[0];
        if (valueText) valueText->text = Formatter::Format("+{0:N0}", {value});
    }
    // Must run before the two checks below, because padding shifts the entries they read.
    BringToEightDays();
    const bool claimable = IsOpen() && !IsClaimed();
    if (receiveButton)
        if (Image* picture = receiveButton->gameObject().GetComponent<Image>())
            picture->sprite = backgroundSpriteList[claimable ? 1 : 0];
    UpdateUserAttendanceInfo();
}

void AttendanceEventObject::UpdateUserAttendanceInfo() {
    // index counts from 0, so index 0 is shown as day 1.
    if (date) date->text = Formatter::Format("{0} {1}", {index + 1, LanguageManager::TranslateSingleWord("day")});
    if (index == LastDay) {
        // These figures are written out here and not read from the row, so they do not follow a
        // change in the table.
        if (ATKText) ATKText->text = LanguageManager::TranslateSingleWord("Attack Damage") + " : 200";
        if (ACDText) ACDText->text = LanguageManager::TranslateSingleWord("Critical Damage") + " : 10";
        if (HPText) HPText->text = LanguageManager::TranslateSingleWord("Hp") + " : 200";
    }
    const bool open = IsOpen();
    const bool claimed = IsClaimed();
    if (alarmObject) alarmObject->SetActive(open && !claimed);
    if (isRewardedObject) isRewardedObject->SetActive(open && claimed);
    if (open && receiveButton) receiveButton->interactable = !claimed;
    if (receiveText) receiveText->color = open && !claimed ? Claimable : Greyed;
}

void AttendanceEventObject::OnClickReceiveReward() {
    // Cleared before the checks, so the list never carries over rewards from an earlier click.
    itemObjectInfoList.clear();
    UserAttendanceData& record = Record();
    // The button's state is not relied on: a closed or claimed day returns before anything is
    // paid. IsOpen has ruled out a negative index, and the size test is needed because IsClaimed
    // reads a missing entry as 0.
    if (!attendanceData || !IsOpen() || IsClaimed() ||
        static_cast<std::size_t>(index) >= record.attendanceRewardCheck.size())
        return;
    // Marked before the payout, so a further click, even one raised while rewards are handed out,
    // stops at the check above.
    record.attendanceRewardCheck[static_cast<std::size_t>(index)] = 1;
    NewUserInfo& user = Data::pbData.newUserInfo;
    const AttendanceData& day = *attendanceData;
    for (std::size_t j = 0; j < day.rewardTypeList.size(); ++j) {
        // The three lists match by position, and a missing value or kind counts as 0: types {0, 1}
        // with values {500} pay 500 gold and 0 diamonds.
        const int32_t value = j < day.rewardValueList.size() ? day.rewardValueList[j] : 0;
        const int32_t kind = j < day.rewardIndexList.size() ? day.rewardIndexList[j] : 0;
        switch (day.rewardTypeList[j]) {
            case Gold:
                user.GetGold(value);
                itemObjectInfoList.emplace_back(Gold, -1, 0, 0, value, false, std::nullopt);
                break;
            case Diamond:
                user.GetDiamond(value);
                itemObjectInfoList.emplace_back(Diamond, -1, 0, 0, value, false, std::nullopt);
                break;
            case Puppy:
                // One copy, whatever the table's value.
                AddPuppyCopy();
                itemObjectInfoList.emplace_back(Puppy, -1, 3, PuppyRewardId, 1, false, std::nullopt);
                break;
            case SummonTicket:
                user.GetSummonTicket(kind, value);
                itemObjectInfoList.emplace_back(SummonTicket, -1, 0, kind, value, false, std::nullopt);
                break;
            default:
                break;
        }
    }
    if (Reward_instance_panel* panel = Reward_instance_panel::Instance()) panel->InitializePanel(itemObjectInfoList);
    // Must follow the claimed mark, or the cell would still be drawn as claimable.
    InitializeObject(nullptr);
    AlarmRed::Check();
    if (Top_panel* top = Top_panel::Instance()) top->UserGoodsSetting();
    std::vector<int32_t>& marks = user.tutorialClearList;
    // Added only when absent, so later claims do not grow the list.
    if (std::find(marks.begin(), marks.end(), TutorialMark) == marks.end()) marks.push_back(TutorialMark);
    // Comes after the claimed mark, the rewards and the tutorial mark, so that this one save
    // covers all three.
    Data::SaveLocal();
}
