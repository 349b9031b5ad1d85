#pragma once
#include <optional>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiBehaviour.h"
#include "events/MonthAttendData.h"

class GameObject;
class ItemInfoButton;

// One day cell of the monthly attendance board.
class MonthRewardObj final : public UiBehaviour {
public:
    enum class STATE { NONE = 0, Pending = 1, Received = 2 };

    std::optional<MonthAttendData> thisData;
    ObjectRef<GameObject> rewardOn;
    ObjectRef<Image> rewardIcon;
    ObjectRef<RichText> rewardCount;
    ObjectRef<GameObject> rewardOff;
    ObjectRef<RichText> dayText;
    ObjectRef<ItemInfoButton> itemInfoButton;
    ObjectRef<Image> bg;
    ObjectRef<SkeletonAnimator> bgEffect;
    ObjectRef<GameObject> disableBG;

    static MonthRewardObj& Build(GameObject& root);

    void Setup(const MonthAttendData& data);
    // Pads the save's board, then this day's entry; an entry outside the board reads as none.
    STATE GetState() const;
};
