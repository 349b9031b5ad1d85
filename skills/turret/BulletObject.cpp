/*
 * Moves a turret's bullet along a low parabola and returns it to the turret's queue after a hit or
 * at the end of its flight. Update computes the height afresh from the x position each frame,
 * measured from the turret's current place, so no velocity is stored. Hit passes the touched enemy
 * to the turret, while EndFlight shows an effect instead.
 */
#include "skills/turret/BulletObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/HitEffect.h"
#include "battle/NewEnemy.h"
#include "battle/ObjectpoolManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "skills/summon/PuppyTurret.h"

void BulletObject::Update() {
    const PuppyTurret* turret = puppyTurret.Get();
    if (!turret) return;
    const Vector3 muzzle = turret->gameObject().position();
    const float x0 = muzzle.x + startPosition.x;
    const float y0 = muzzle.y + startPosition.y;
    const float tx = targetPosition.x;
    const float ty = targetPosition.y;
    const float dist = tx - x0;
    // A point at or behind the muzzle has no arc to fly (at the muzzle's x the arc would divide by zero).
    if (dist <= 0.0f) {
        EndFlight();
        return;
    }
    Vector3 at = gameObject().position();
    const float step = Time::deltaTime() * PROJECTILE_SPEED;
    // Lands exactly on the target's x once it is within one step, so the bullet cannot overshoot.
    const float nextX = std::fabs(tx - at.x) <= step ? tx : at.x + (tx > at.x ? step : -step);
    const float t = std::clamp((nextX - x0) / dist, 0.0f, 1.0f);
    const float baseY = y0 + (ty - y0) * t;
    const float arc = PROJECTILE_HEIGHT_ARC * dist / 2.5f;
    // The product is zero at both ends and peaks halfway. For a distance of 2.5 the middle gives
    // 1.25 * -1.25 / -1.5625 = 1, so the bullet is 0.2 above the straight line there.
    const float y = baseY + arc * (nextX - x0) * (nextX - tx) / (-0.25f * dist * dist);
    gameObject().SetPosition({nextX, y, at.z});
    if (tx - nextX <= 0.0f || std::hypot(tx - nextX, ty - y) <= std::numeric_limits<float>::denorm_min()) EndFlight();
}

void BulletObject::Hit(Collider2D& other) {
    // Enter and stay contacts both lead here, so a bullet already switched off must not strike
    // again.
    if (!gameObject().activeInHierarchy()) return;
    const int layer = LayerMask::NameToLayer(isPvpPlayer ? "PvpRivalTarget" : "Monster");
    if (other.gameObject().layer != layer) return;
    PuppyTurret* turret = puppyTurret.Get();
    if (!turret) return;
    turret->Attack(other.gameObject().GetComponent<NewEnemy>());
    turret->EnqueueBullet(*this);
}

void BulletObject::EndFlight() {
    // Read before the bullet goes back to the queue, where its position is no longer this
    // flight's.
    const Vector3 at = gameObject().position();
    if (PuppyTurret* turret = puppyTurret.Get()) turret->EnqueueBullet(*this);
    ObjectpoolManager* pools = ObjectpoolManager::Instance();
    if (HitEffect* effect = pools ? pools->GetMonsterHitEffect(EffectType::Normal) : nullptr) {
        effect->gameObject().SetPosition(at);
        effect->gameObject().SetActive(true);
        effect->InitializeData(EffectType::Normal);
    }
}
