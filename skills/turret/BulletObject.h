#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector3.h"
#include "engine/physics/TriggerHandler.h"

class PuppyTurret;

// The turret's bullet: flies to its target point on a low arc from the turret's muzzle, hits the first enemy it
// touches, and always goes back into its turret's queue.
class BulletObject final : public Behaviour, public TriggerHandler {
public:
    ObjectRef<PuppyTurret> puppyTurret;
    Vector3 targetPosition;
    // The muzzle, from the turret.
    Vector3 startPosition{0.05f, 0.12f, 0.0f};
    bool isPvpPlayer = false;
    static constexpr float PROJECTILE_SPEED = 5.0f;
    static constexpr float PROJECTILE_HEIGHT_ARC = 0.2f;

    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override { Hit(other); }
    void OnTriggerStay2D(Collider2D& other) override { Hit(other); }

private:
    void Hit(Collider2D& other);
    // Back to the turret, with a hit effect where the flight ended.
    void EndFlight();
};
