/*
 * Casts place traps from a pool, and the traps call back here to look for targets and to strike.
 * SkillReady reuses a hidden trap or makes a new one; the trap then runs its own clock, asks
 * SearchTarget whether to fire and calls Attack for its blasts. A trap is free once its own active
 * flag is off, so hiding it is what returns it to the pool.
 */
#include "skills/projectile/FireworkTrap.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace {
// A found collider counts only this near the skill's own object.
constexpr float SearchReach = 100.0f;
}  // namespace

void FireworkTrap::Awake() {
    StrikeSkill::Awake();
    if (!trapParents) trapParents = &gameObject();
}

void FireworkTrap::SkillReady() {
    // Traps hang under this object unless trapParents names another, so it is activated before a
    // trap is placed.
    gameObject().SetActive(true);
    GenerateTrap();
}

FireworkTrapObject* FireworkTrap::GenerateTrap() {
    FireworkTrapObject* trap = nullptr;
    for (auto it = trapObjectPool.rbegin(); it != trapObjectPool.rend() && !trap; ++it)
        if (FireworkTrapObject* candidate = it->Get(); candidate && !candidate->gameObject().activeSelf())
            trap = candidate;
    if (!trap) {
        GameObject& made = GameObject::Instantiate(trapObject, trapParents.Get());
        trap = made.GetComponent<FireworkTrapObject>();
        if (!trap) return nullptr;
        trapObjectPool.emplace_back(trap);
        trap->fireworkTrap = this;
        trap->duringTime = skillData.delay;
        trap->skillIndex = skillData.index;
    }
    trap->InitObject();
    return trap;
}

bool FireworkTrap::SearchTarget(const FireworkTrapObject& trap) const {
    const Vector3 at = trap.gameObject().position();
    const Vector3 own = gameObject().position();
    for (Collider2D* collider : Physics2D::OverlapCircleAll({at.x, at.y}, findRange, layermask)) {
        const Vector3 c = collider->gameObject().position();
        // Two distances must hold: the circle is centred on the trap, this one on the skill's
        // object. With findRange 1, a collider beside a trap 120 units away lies in the circle but
        // does not count.
        if (std::hypot(c.x - own.x, c.y - own.y) < SearchReach) return true;
    }
    return false;
}

void FireworkTrap::Attack(const BoxCollider2D& target) {
    HitBox(target.WorldCenter(), target.size, NoCap, HitFilter::TagAndEnemy);
}

void FireworkTrap::MoveObject(float speed) {
    for (const auto& pooled : trapObjectPool) {
        FireworkTrapObject* trap = pooled.Get();
        if (!trap || !trap->gameObject().activeInHierarchy()) continue;
        Vector3 at = trap->gameObject().position();
        at.x -= speed * Time::deltaTime();
        trap->gameObject().SetPosition(at);
    }
}

void FireworkTrap::InitializeObject() {
    SetLayerMask();
    bool anyShown = false;
    for (const auto& pooled : trapObjectPool) {
        FireworkTrapObject* trap = pooled.Get();
        if (!trap || !trap->gameObject().activeSelf()) continue;
        anyShown = true;
        trap->StorageObject();
    }
    // A call that hides traps leaves the skill's object active; a call that finds none shown
    // switches it off.
    if (!anyShown) gameObject().SetActive(false);
}
