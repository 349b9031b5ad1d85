#pragma once
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/Vector3.h"
#include "engine/physics/TriggerHandler.h"

class Flare;
class NewEnemy;

// One homing flare: always flies along its facing at its current speed and steers only by turning. It searches
// for a monster, turns onto it, chases it and bursts on contact; with none in reach it circles the party.
class FlareObject final : public Behaviour, public TriggerHandler {
public:
    enum class Mode { Search = 0, Turn = 1, Chase = 2, Hovering = 3 };

    ObjectRef<Flare> flare;
    Mode currentMode = Mode::Search;
    ObjectRef<SkeletonAnimator> skeleton;
    float baseSpeed = 3.0f;
    float maxSpeed = 10.0f;
    float hoveringDistance = 0.7f;
    float currentSpeed = 0.0f;
    // -1 turns clockwise.
    float turningDir = -1.0f;
    float duringTime = 0.0f;
    ObjectRef<NewEnemy> targetMonster;
    int layermask = 0;
    RoutineHandle currentCoroutine;
    // Degrees about the screen axis, counter-clockwise from the right.
    float angle = 0.0f;

    // The flare with its trigger and its graphic, hidden.
    static void Template(GameObject& root);

    // Starts afresh each time it is shown.
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override { Contact(other); }
    void OnTriggerStay2D(Collider2D& other) override { Contact(other); }

    void Initialize();
    Vector3 Facing() const;

private:
    void Move();
    Routine SearchingMode();
    Routine TurningMode();
    Routine ChasingMode();
    Routine HoveringMode();
    void SearchEnemy();
    void Explode();
    void Contact(Collider2D& other);
    // Keeps the angle within [0, 360).
    void Rotate(float degrees);
    // The target is there and its box can still be struck.
    bool HasLiveTarget() const;
    // Unsigned degrees between the facing and the way to point.
    float AngleTo(Vector3 point) const;

    bool sideSet = false;
};
