/*
 * Shows a burst by restarting its animation on enable and hiding the object when it completes,
 * which is how Flare finds it idle again.
 */
#include "skills/flare/FlareEffectObject.h"

void FlareEffectObject::Template(GameObject& root) {
    root.name = "burst";
    root.SetActive(false);
    FlareEffectObject& burst = root.AddComponent<FlareEffectObject>();
    SkeletonAnimator& animation = root.AddComponent<SkeletonAnimator>();
    animation.SetSkeletonData("skill_flare_burst");
    // Awake and OnEnable reach the animation through this reference.
    burst.skeletone = &animation;
}

void FlareEffectObject::Awake() {
    // Stays for the burst's whole life.
    if (SkeletonAnimator* animation = skeletone.Get())
        animation->onComplete.Add([this](TrackEntry& entry) {
            if (entry.AnimationName() == "hit") gameObject().SetActive(false);
        });
}

void FlareEffectObject::OnEnable() {
    if (SkeletonAnimator* animation = skeletone.Get()) animation->SetAnimation(0, "hit", false);
}
