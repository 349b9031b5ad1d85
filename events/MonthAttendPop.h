#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/ItemObjectInfo.h"
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "events/MonthAttendData.h"
#include "events/MonthRewardObj.h"
#include "ui/Popups.h"

class GameObject;
class ItemInfoButton;
class TrackEntry;

// The monthly attendance board: one stamp a day on the next unstamped cell, and, for a player behind the day of
// the month, one more per rewarded advertisement, five minutes apart. The monthly reset clears the board.
class MonthAttendPop final : public Popups {
public:
    static constexpr const char* PopupName = "monthAttendPop";
    static constexpr int TutorialMark = 86;
    static constexpr int AdWaitMinutes = 5;
    static constexpr int AdTermSeconds = 180;

    // Pictures by reward kind.
    std::vector<std::string> rewardSprite;
    std::vector<ObjectRef<MonthRewardObj>> objList;
    ObjectRef<Button> attendBtn;
    // 0 stampable, 1 not.
    std::vector<std::string> attendBtnSprite = {"month_attend_button", "month_attend_button_off"};
    ObjectRef<Button> adAttendBtn;
    ObjectRef<Image> pendingIcon;
    ObjectRef<RichText> pendingcount;
    ObjectRef<GameObject> completeIcon;
    std::optional<MonthAttendData> pendingData;
    ObjectRef<ItemInfoButton> itemInfoButton;
    ObjectRef<SkeletonAnimator> stampSkeleton;
    ObjectRef<RichText> ableText;
    ObjectRef<RichText> disableText;

    static void Template(GameObject& root);

    void OnEnable() override;
    void Refresh();
    // The first cell not yet received becomes the pending one; at most one entry changes.
    void SetPending();
    void _OnClickAttend();
    void _OnClickAdBtn();
    // The grant of the catch-up advertisement.
    void AdAttend();
    void GiveReward(int rewardIndex);
    void AnimationStateComplete(TrackEntry& entry);

    // The picture of a reward kind.
    static std::string RewardSpriteName(MonthAttendData::TYPE type);

private:
    void GetSPuppy(std::vector<ItemObjectInfo>& list);
    void GetSEquip(std::vector<ItemObjectInfo>& list);
    void GetSSkill(std::vector<ItemObjectInfo>& list);
    void Stamp(int rewardIndex);
    void MarkReceived(int day);
};
