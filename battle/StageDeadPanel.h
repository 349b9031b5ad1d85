#pragma once
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "ui/Popups.h"
#include "ui/TextMeshPro_OutlineObject.h"

// The stage-boss defeat: the fallen party and a countdown that brings the game back to the stage in loop mode.
// The countdown runs on the game manager, so it goes on while the pop-up is hidden.
class StageDeadPanel final : public Popups {
public:
    ObjectRef<TextMeshPro_OutlineObject> secondText;
    ObjectRef<SkeletonAnimator> skeleton;
    ObjectRef<SkeletonAnimator> flagSkeleton;
    ObjectRef<GameObject> panel;
    std::vector<ObjectRef<SkeletonAnimator>> characterSkeleton;
    float second = CountdownSeconds;

    static constexpr float CountdownSeconds = 4.0f;
    static constexpr double InnerPanelDelay = 0.5;
    static constexpr const char* CountdownText =
        "<color=#ffff>After</color> {0} second<color=#ffff>, you will return to the game screen.</color>";

    static void Template(GameObject& root);

    // A second show while the countdown runs leaves the countdown as it is.
    void Show(int sortOrder) override;
    void ChangePuppy();
    void _OnClickClose();

    bool CountdownRunning() const { return counting; }

private:
    static Routine Countdown(ObjectRef<StageDeadPanel> self);
    void ReturnToStage();
    bool counting = false;
    bool listening = false;
};
