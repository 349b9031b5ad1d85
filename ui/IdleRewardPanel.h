#pragma once
#include <cstdint>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/ObjectRef.h"
#include "engine/time/DateTime.h"
#include "engine/ui/RichText.h"
#include "ui/Popups.h"

class GameObject;
class TextMeshPro_OutlineObject;

// The idle reward: how long the party has worked since the last claim, by the server clock and at most 12 hours,
// and the gold that time is worth in kills at the best stage. One button pays it out and restarts the clock.
class IdleRewardPanel final : public Popups {
public:
    static constexpr int64_t CapTicks = 12 * TimeSpan::TicksPerHour;

    ObjectRef<RichText> timeText;
    ObjectRef<RichText> subText;
    ObjectRef<TextMeshPro_OutlineObject> goldText;
    // The panel body; the pop-up hides once it turns inactive.
    ObjectRef<GameObject> backgroundImage;
    ObjectRef<GameObject> idleSpine;
    ObjectRef<SkeletonAnimator> burnedOutSpine;
    ObjectRef<GameObject> receiveButton;
    float timeLimt = 20.0f;
    bool isFirst = true;
    // Seconds to the next refresh.
    float updateTime = 0.0f;

    static void Template(GameObject& root);

    // Gold for an idle time: the best chapter's kills per minute, counted to the second, times the gold of one
    // kill at the best stage.
    static int64_t GoldRewardAmount(const TimeSpan& currentRewardTime);
    // Gold for whole minutes at the alchemy's rate.
    static int64_t GoldRewardAmount(int totalMinute);
    // Server time since idlestartTime (set to the server time first when unset), at most 12 hours; negative when
    // the start lies after the server time.
    static TimeSpan IdleTime();

    void UpdateRewardValue();
    // Pays the capped idle time's gold and restarts the clock; nothing when that gold is 0 or less.
    void GetIdleReward();
    void OnClickReceiveButton();
    void _OnClickCloseButton();

    void Start() override;
    void OnEnable() override;
    void Update() override;
};
