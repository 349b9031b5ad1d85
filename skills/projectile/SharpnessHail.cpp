/*
 * Drops a fixed row of shards one after another and hides itself once the last has burst.
 * SkillReady resets the counter, Update calls the next shard whenever the delay has passed, and
 * each shard calls back into SearchTarget when its impact deals damage. attackCount is both the
 * index of the next shard and the number already called.
 */
#include "skills/projectile/SharpnessHail.h"

#include <cstddef>

#include "battle/PlayerFrame.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "skills/SkillShapes.h"

void SharpnessHail::Awake() {
    StrikeSkill::Awake();
    // The shards are made once and reused by later casts; the size of this list is the number of
    // falls in a cast.
    if (!hailObjectList.empty()) return;
    const int shards = SkillShapes::Count("SharpnessHail.shards", 4);
    for (int i = 0; i < shards; ++i) hailObjectList.emplace_back(&HailObject::Make(gameObject(), *this));
}

void SharpnessHail::SkillReady() {
    attackCount = 0;
    attackTime = 99.0f;
    gameObject().SetActive(true);
    for (const auto& hail : hailObjectList)
        if (HailObject* shard = hail.Get()) shard->gameObject().SetActive(false);
}

void SharpnessHail::Update() {
    if (attackCount < static_cast<int>(hailObjectList.size())) {
        // The cast's 99 makes the first shard fall on the first frame.
        if (attackTime < skillData.delay) attackTime += Time::deltaTime();
        if (attackTime >= skillData.delay) {
            CallHail();
            attackTime = 0.0f;
        }
    } else if (!AnyShardShown()) {
        InitializeObject();
    }
}

void SharpnessHail::CallHail() {
    if (attackCount < 0 || attackCount >= static_cast<int>(hailObjectList.size())) return;
    HailObject* shard = hailObjectList[static_cast<std::size_t>(attackCount)].Get();
    if (shard) {
        const PlayerFrame* party = targetPlayer();
        Vector3 at = party ? party->gameObject().position() : Vector3{};
        // The party's position is read anew for each shard, so the row follows a moving party. For
        // a party at x 10, the first shard lands at 11 and the fourth at 14.
        at.x += static_cast<float>(attackCount + 1);
        shard->gameObject().SetPosition(at);
        shard->InitObject();
    }
    // Counted even when the shard is gone, otherwise Update would keep trying the same entry and
    // the cast would not end.
    ++attackCount;
}

void SharpnessHail::SearchTarget(Vector3 targetPosition, const BoxCollider2D& boxCollider) {
    PlaySkillSound(TablePosition());
    HitBox({targetPosition.x, targetPosition.y}, boxCollider.size, skillData.maxTarget, HitFilter::TagOnly);
}

bool SharpnessHail::AnyShardShown() const {
    for (const auto& hail : hailObjectList)
        if (const HailObject* shard = hail.Get(); shard && shard->IsShown()) return true;
    return false;
}

void SharpnessHail::InitializeObject() {
    for (const auto& hail : hailObjectList)
        if (HailObject* shard = hail.Get()) shard->gameObject().SetActive(false);
    SetLayerMask();
    gameObject().SetActive(false);
    gameObject().SetLocalPosition({});
}
