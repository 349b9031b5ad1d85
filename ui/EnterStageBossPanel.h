#pragma once
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"

class GameObject;

// The banner announcing the stage boss: the screen darkens to half black, the banner plays, and after its time it
// hides itself; the stage-boss fight waits while it shows.
class EnterStageBossPanel final : public UiBehaviour {
public:
    float timeCheck = 0.0f;
    ObjectRef<Image> coverImage;
    ObjectRef<SkeletonAnimator> skeleton;

    static constexpr float ShowSeconds = 3.2f;
    static constexpr float CoverFadeRate = 2.0f;
    static constexpr float CoverAlpha = 0.5f;
    static constexpr float LoopDelay = 0.7f;

    // Adds the banner's cover and animation to root (the HUD's enterStageBossPanel object).
    static EnterStageBossPanel& Build(GameObject& root);

    void On();
    // Shown any way, the banner starts its time and its cover afresh.
    void OnEnable() override;
    void Update() override;
};
