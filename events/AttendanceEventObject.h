#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/AttendanceData.h"
#include "data/ItemObjectInfo.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiBehaviour.h"

class GameObject;

// One day of the eight-day attendance: its reward, its state and the claim button. Day 8 (index 7) shows the
// three stat texts instead of a reward picture.
class AttendanceEventObject final : public UiBehaviour {
public:
    static constexpr int LastDay = 7;
    static constexpr int Days = 8;
    static constexpr int PuppyRewardId = 301;
    static constexpr int TutorialMark = 79;

    int index = 0;
    std::optional<AttendanceData> attendanceData;
    // The rewards of the last claim.
    std::vector<ItemObjectInfo> itemObjectInfoList;
    ObjectRef<RichText> date;
    ObjectRef<GameObject> alarmObject;
    ObjectRef<GameObject> isRewardedObject;
    ObjectRef<Button> receiveButton;
    ObjectRef<RichText> receiveText;
    ObjectRef<Image> rewardImage;
    ObjectRef<RichText> titleText;
    ObjectRef<RichText> valueText;
    ObjectRef<RichText> ATKText;
    ObjectRef<RichText> ACDText;
    ObjectRef<RichText> HPText;
    // 0 normal, 1 claimable.
    std::vector<std::string> backgroundSpriteList = {"attendance_button", "attendance_button_on"};

    // The cell's widgets under root; the large day-8 cell also gets the stat texts.
    static AttendanceEventObject& Build(GameObject& root, bool large);

    // Takes the row unless it is absent, brings the save to eight days and shows the day.
    void InitializeObject(const AttendanceData* attendance);
    void UpdateUserAttendanceInfo();
    // Pays an open, unclaimed day: the save's check, the grants, the reward pop-up, a local save.
    void OnClickReceiveReward();

    // Picture of a reward type: bones and meat their goods, a summon ticket its kind; empty keeps the template's.
    static std::string RewardSprite(int type, int index);
    // Inserts open, unclaimed first days into a save of fewer than eight (logged); true when it changed the save.
    static bool BringToEightDays();

private:
    bool IsOpen() const;
    bool IsClaimed() const;
};
