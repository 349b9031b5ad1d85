#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "skills/projectile/FireworkTrapObject.h"
#include "skills/strike/StrikeSkill.h"

class BoxCollider2D;

// Each cast sets a trap ahead of the party; traps of earlier casts keep standing. The traps are this skill's own,
// made only when none is free.
class FireworkTrap final : public StrikeSkill {
public:
    std::vector<ObjectRef<FireworkTrapObject>> trapObjectPool;
    ObjectRef<GameObject> trapParents;
    Prefab trapObject = &FireworkTrapObject::Template;
    float findRange = 1.0f;

    FireworkTrap() { offset = {0.0f, 1.0f, 0.0f}; }

    void Awake() override;
    void SkillReady() override;
    std::string GetInfo() override { return StrikeInfo(3); }
    void InitializeObject() override;
    void MoveObject(float speed) override;

    FireworkTrapObject* GenerateTrap();
    // A collider of the target layers stands within findRange of the trap.
    bool SearchTarget(const FireworkTrapObject& trap) const;
    // One blast over the trap's box.
    void Attack(const BoxCollider2D& target);
};
