#pragma once
#include <string>

#include "engine/core/ObjectRef.h"
#include "skills/storm/StormSkill.h"

class BoxCollider2D;

// A flying saucer that races ahead of the party and then cruises right, beaming the enemies under it every delay
// seconds and shaking the screen while it is still near the party.
class UfoBeam final : public StormSkill {
public:
    // Its offset and size give the beam; it is never enabled, so no query finds the saucer itself.
    ObjectRef<BoxCollider2D> boxCollider;
    float moveSpeed = 2.0f;
    float shakeTime = 0.0f;

    void Awake() override;
    void Update() override;
    void SkillReady() override;
    std::string GetInfo() override;
    void InitializeObject() override;

protected:
    const char* SourceSkeleton() const override { return "skill_ufo_beam"; }

private:
    void Attack();
};
