#pragma once
#include <string>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/UiBehaviour.h"

class GameObject;

// The cracked screen of the stage-boss fight: it cracks further as the party's life falls, shaking the camera, and
// at no life opens the stage defeat. Nothing heals until the next stage start.
class ScreenBreakPanel final : public UiBehaviour {
public:
    ObjectRef<SkeletonAnimator> skeleton;
    std::string animationName = "None";
    ObjectRef<GameObject> firstBreakImage;

    static ScreenBreakPanel* Instance() { return instance.Get(); }
    static void Template(GameObject& root);

    void InitPanel();
    // hp: the party's life ratio, every frame of the fight.
    void UpdateSpine(double hp);

    void Awake() override { instance = this; }
    void OnDestroy() override;

private:
    void Crack(const char* name, float shake);
    static void Shake(float intensity);
    static inline ObjectRef<ScreenBreakPanel> instance;
};
