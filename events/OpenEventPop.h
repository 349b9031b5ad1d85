#pragma once
#include <memory>
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "ui/Popups.h"

class EventItemObject;
class GameObject;
class TextMeshPro_OutlineObject;

// The coin event: coins that monsters drop buy a row of reward slots, strictly in order; every five slots the
// price rises by 100 coins. Coins and the next slot live in the save and never reset.
class OpenEventPop final : public Popups {
public:
    static constexpr const char* PopupName = "openEventPop";
    static constexpr int SortOrder = 50;

    ObjectRef<TextMeshPro_OutlineObject> titleText;
    ObjectRef<TextMeshPro_OutlineObject> coinText;
    // The animated frame; the pop-up hides once it turns inactive.
    ObjectRef<GameObject> backImg;
    ObjectRef<Button> reiceveButton;
    ObjectRef<TextMeshPro_OutlineObject> reiceveButtonText;
    std::vector<ObjectRef<EventItemObject>> eventItemObjectList;
    ObjectRef<SkeletonAnimator> stampSkeleton;
    ObjectRef<TextMeshPro_OutlineObject> eventTimeText;
    bool isClose = false;
    float timeCheck = 0.0f;

    bool isActivate() const { return true; }

    static void Template(GameObject& root);
    // The scene's pop-up, created on first use; nullptr without a pop-up registry.
    static OpenEventPop* Instance();
    // Creates nothing: the pop-up when it is open.
    static OpenEventPop* Shown();

    void Show(int sortOrder) override;
    void OnEnable() override;
    void Update() override;
    void SetDefault() override;

    void InitializePanel();
    void OnClickCloseButton();
    void SetEventPeriod();
    bool isEnd() const;
    void OnClickReceiveButton();
    Routine ReceiveReward();
    void AnimationStateComplete(TrackEntry& entry);

private:
    bool StampShowing() const;
};
