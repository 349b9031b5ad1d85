#pragma once
#include <cstdint>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector3.h"
#include "engine/physics/TriggerHandler.h"

class Character;
class Collider2D;
class PlayerFrame;

// The pooled shot of a party puppy's normal attack: it flies in an arc to where the target stood, and the first
// monster its trigger touches takes the attack's damage.
class Player_missile final : public Behaviour, public TriggerHandler {
public:
    static constexpr float PROJECTILE_SPEED = 5.0f;
    static constexpr float PROJECTILE_SPEED_BONUS = 4.0f;
    static constexpr float PROJECTILE_HEIGHT_ARC = 0.6f;
    static constexpr float PROJECTILE_HEIGHT_ARC_BONUS = 0.4f;

    Vector3 targetPosition;
    bool isAttack = false;
    ObjectRef<SkeletonAnimator> animation;
    int32_t unitIndex = 0;
    int32_t unitSlotIndex = 0;
    bool isPvpPlayer = false;
    float damageRatio = 1.0f;
    bool isBonus = false;
    Vector3 offset{0.0f, 0.5f, 0.0f};
    // The party that fired it; when unset the player's party.
    ObjectRef<PlayerFrame> ownerParty;
    // Degrees about the z axis: the direction of the last step.
    float angle = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override { AttackTarget(other); }
    void OnTriggerStay2D(Collider2D& other) override { AttackTarget(other); }

    PlayerFrame* targetPlayer() const;
    void AttackTarget(Collider2D& collider);

private:
    Character* Shooter() const;
    void ReturnToPool();
};
