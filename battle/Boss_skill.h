#pragma once
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

class BoxCollider2D;

// A boss skill's blow: plays its strike once, opens the collider on the strike's "damage" event (whatever touches
// it handles the hit), and goes back to the boss-skill pool when the strike ends.
class Boss_skill final : public Behaviour {
public:
    static constexpr const char* Owner = "boss_skill";

    ObjectRef<SkeletonAnimator> skill_skeleton;

    static void Template(GameObject& root);

    void Start() override;
    void OnEnable() override;
    void Disable_collider();

private:
    BoxCollider2D* Collider() const;
    void SetCollider(bool on);
    bool listening = false;
};
