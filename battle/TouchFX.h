#pragma once
#include <deque>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"

class OrthoCamera;

// A small animation wherever the screen is touched, in every scene; the effects are reused after a second.
class TouchFX final : public Behaviour {
public:
    static constexpr const char* Owner = "touch_fx";
    static constexpr double ReuseSeconds = 1.0;

    Prefab touchEffect;
    std::deque<ObjectRef<SkeletonAnimator>> queue;
    // The camera a touch point is taken through; without one the screen point is the world point.
    ObjectRef<OrthoCamera> mainCamera;
    int madeCount = 0;

    static void Template(GameObject& root);

    void Awake() override;
    void Update() override;
    // The world point under a screen point, through the camera, at z 0.
    static Vector3 ScreenToWorld(const OrthoCamera* camera, float screenX, float screenY);

private:
    Routine Requeue(ObjectRef<SkeletonAnimator> effect);
};
