/*
 * Flies a pooled projectile from a party puppy to a fixed target point and deals the puppy's
 * normal attack to the first monster it is told it touched. OnEnable reads the owner party and
 * slot, so both must be set before activation. Update moves it and retires it on arrival, while
 * AttackTarget runs the party's passives around the damage.
 */
#include "battle/Player_missile.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/Character.h"
#include "battle/HitEffect.h"
#include "battle/Main_Character.h"
#include "battle/NewEnemy.h"
#include "battle/ObjectpoolManager.h"
#include "battle/Player.h"
#include "battle/Sub_Character.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "ui/SoundManager.h"

namespace {
constexpr float kAnimationSpeed = 3.0f;
constexpr float kHitSoundVolume = 0.7f;
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kArcSpan = 2.5f;

float MoveTowards(float current, float target, float maxStep) {
    if (std::fabs(target - current) <= maxStep) return target;
    return current + (target > current ? maxStep : -maxStep);
}
}  // namespace

void Player_missile::Awake() {
    if (!animation) animation = GetComponent<SkeletonAnimator>();
    if (SkeletonAnimator* look = animation.Get()) {
        look->timeScale = kAnimationSpeed;
        if (!look->skeletonData()) look->SetSkeletonData("player_missile");
    }
}

// Without an owner party the missile belongs to the player's party, so the result can still be
// null.
PlayerFrame* Player_missile::targetPlayer() const {
    if (PlayerFrame* party = ownerParty.Get()) return party;
    return Player::Instance();
}

Character* Player_missile::Shooter() const {
    const PlayerFrame* party = targetPlayer();
    return party ? party->SlotCharacter(unitSlotIndex) : nullptr;
}

void Player_missile::OnEnable() {
    const PlayerFrame* party = targetPlayer();
    if (const Character* shooter = Shooter()) {
        unitIndex = shooter->UnitIndex();
        const Player* player = dynamic_cast<const Player*>(party);
        // Slot 2 may hold a friend's puppy, and the passives must then see the friend's unit
        // index. The cast holds because slots 1 and 2 are sub puppies.
        if (unitSlotIndex == 2 && player && player->isWithFriend) {
            unitIndex = static_cast<const Sub_Character*>(shooter)->friendUnitIndex;
        }
    }
    if (SkeletonAnimator* look = animation.Get()) {
        look->Rebuild();
        if (look->skeletonData() && !look->skeletonData()->clips().empty()) {
            look->SetAnimation(0, look->skeletonData()->clips().front().name, true);
        }
    }
    // A reused missile still carries the flag of its last flight and could not hit again without
    // this reset.
    isAttack = false;
}

void Player_missile::Update() {
    const Character* shooter = Shooter();
    if (!shooter) {
        ReturnToPool();
        return;
    }
    // The path is rebuilt each frame from the shooter's present position, so it shifts if the
    // shooter moves.
    const Vector3 s = shooter->gameObject().position();
    const Vector3 t = targetPosition;
    const float d = t.x - s.x;
    const Vector3 here = gameObject().position();
    const float x = MoveTowards(here.x, t.x, Time::deltaTime() * (isBonus ? PROJECTILE_SPEED_BONUS : PROJECTILE_SPEED));
    // With no horizontal distance the share is 1, which avoids dividing by zero and puts the
    // missile at the target's height.
    const float share = d != 0.0f ? std::clamp((x - s.x) / d, 0.0f, 1.0f) : 1.0f;
    float y = s.y + (t.y - s.y) * share;
    if (isBonus) {
        y += PROJECTILE_HEIGHT_ARC_BONUS;
    } else if (d != 0.0f) {
        // A parabola that is zero at both ends and peaks midway, where the product equals -0.25 *
        // d * d and the quotient is 1. The peak grows with distance: d = 2.5 gives
        // PROJECTILE_HEIGHT_ARC, d = 5 gives twice that.
        y += PROJECTILE_HEIGHT_ARC * (d / kArcSpan) * (x - s.x) * (x - t.x) / (-0.25f * d * d);
    }
    angle = std::atan2(y - here.y, x - here.x) * kDegreesPerRadian;
    gameObject().SetPosition(Vector3{x, y, here.z});
    const float left = std::hypot(x - t.x, y - t.y);
    // MoveTowards lands exactly on the target's x, so the first test becomes true on arrival.
    if (t.x - x <= 0.0f || left <= std::numeric_limits<float>::denorm_min()) ReturnToPool();
}

void Player_missile::AttackTarget(Collider2D& collider) {
    if (isAttack || !collider.gameObject().CompareTag("Monster")) return;
    // Set before anything else so that further contacts in the same flight deal no second hit.
    isAttack = true;
    if (SoundManager* sound = SoundManager::instance.Get(); sound && !sound->list_monster_sfx.empty()) {
        sound->sfx_sound.PlayOneShot(sound->list_monster_sfx.front(), kHitSoundVolume);
    }
    GameObject& enemy = collider.gameObject();
    Character* shooter = Shooter();
    PlayerFrame* party = targetPlayer();
    if (!shooter || !party) return;
    double damage = static_cast<double>(shooter->GetTotalDamage());
    NewEnemy* target = enemy.GetComponent<NewEnemy>();
    // The passives see the hit before it lands and return the damage to use; damageRatio scales
    // that result. The second passive call must follow TakeDamage, as it reacts to a finished
    // attack.
    damage = party->passiveManager.ActiveTypeByNormalAttack(unitIndex, unitSlotIndex, damage, target);
    if (target) target->TakeDamage(damage * static_cast<double>(damageRatio), -1, shooter->IsCritical());
    party->passiveManager.ActiveTypeAfterNormalAttack(unitIndex, unitSlotIndex, target);
    ObjectpoolManager* pools = ObjectpoolManager::Instance();
    HitEffect* effect = pools ? pools->GetMonsterHitEffect(EffectType::Normal) : nullptr;
    if (!effect) return;
    effect->gameObject().SetPosition(enemy.position() + offset);
    // An effect left inactive would never finish its animation, so it would never return to the pool.
    effect->gameObject().SetActive(true);
    effect->InitializeData(EffectType::Normal);
    ReturnToPool();
}

void Player_missile::ReturnToPool() {
    if (ObjectpoolManager* pools = ObjectpoolManager::Instance()) {
        pools->Enqueue_missile(gameObject());
    } else {
        gameObject().SetActive(false);
    }
}
