/*
 * Shows one reward as a picture and an "X" amount, and can absorb the amount of another cell. Init
 * copies the day's record into the cell, FirstType and FirstIndex read the pair that identifies
 * the reward from that copy, and the caller compares those pairs before it calls CombineWith.
 */
#include "events/EventRewardItem.h"

#include <cstddef>

#include "data/DBManager.h"
#include "engine/core/GameObject.h"
#include "engine/text/Formatter.h"
#include "events/AttendanceEventObject.h"
#include "ui/UiLayout.h"

void EventRewardItem::Template(GameObject& root) {
    root.name = "eventRewardItem";
    EventRewardItem& cell = root.AddComponent<EventRewardItem>();
    root.AddComponent<Image>().sprite = "event_reward_cell";
    UiLayout::Place(cell.rectTransform(), "EventRewardItem.cell");
    Image& picture = UiLayout::AddPlaced<Image>(root, "rewardImage", "EventRewardItem.rewardImage");
    picture.sprite = "event_reward_default";
    cell.rewardImage = &picture;
    cell.countText = &UiLayout::AddPlaced<RichText>(root, "countText", "EventRewardItem.countText");
}

int EventRewardItem::FirstType() const {
    return attendanceData && !attendanceData->rewardTypeList.empty() ? attendanceData->rewardTypeList[0] : -1;
}

int EventRewardItem::FirstIndex() const {
    return attendanceData && !attendanceData->rewardIndexList.empty() ? attendanceData->rewardIndexList[0] : -1;
}

void EventRewardItem::Init(int remainDay) {
    const DBManager* store = DBManager::Instance();
    // A day outside the table leaves the cell as the template made it, without data, so its pair
    // reads (-1, -1).
    if (!store || remainDay < 0 || static_cast<std::size_t>(remainDay) >= store->eventAttendanceDataList.size()) return;
    attendanceData = store->eventAttendanceDataList[static_cast<std::size_t>(remainDay)];
    const std::string sprite = AttendanceEventObject::RewardSprite(FirstType(), FirstIndex());
    // A reward without a sprite name keeps the template's default picture.
    if (rewardImage && !sprite.empty()) rewardImage->sprite = sprite;
    count = attendanceData->rewardValueList.empty() ? 0 : attendanceData->rewardValueList[0];
    if (countText) countText->text = Formatter::Format("X{0}", {count});
}

void EventRewardItem::CombineWith(EventRewardItem& other) {
    // Does not check that the rewards match; the caller must have done so. Amounts 10 and 5 become
    // "X15".
    count += other.count;
    if (countText) countText->text = Formatter::Format("X{0}", {count});
    Object::Destroy(&other.gameObject());
}
