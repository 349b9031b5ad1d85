#pragma once
#include <vector>

#include "engine/core/ObjectRef.h"
#include "skills/projectile/HailObject.h"
#include "skills/strike/StrikeSkill.h"

class BoxCollider2D;

// A row of shards falls ahead of the party, one every delay, each 1 unit further; each burst strikes up to
// maxTarget monsters under its box.
class SharpnessHail final : public StrikeSkill {
public:
    std::vector<ObjectRef<HailObject>> hailObjectList;

    void Awake() override;
    void Update() override;
    void SkillReady() override;
    std::string GetInfo() override { return StrikeInfo(1); }
    void InitializeObject() override;

    void CallHail();
    // The burst of a shard standing at targetPosition: its sound, then its box's hit pass.
    void SearchTarget(Vector3 targetPosition, const BoxCollider2D& boxCollider);

private:
    bool AnyShardShown() const;
};
