/*
 * Steers one homing flare with a small state machine. Update moves it along its angle and, when no
 * routine runs, starts the one for currentMode; a routine sets the next mode before it ends.
 * Search leads to Turn or Hovering, Turn to Chase or Hovering, Hovering to Turn or Search, and
 * Chase ends in Explode. targetMonster carries the find of SearchEnemy to the other routines.
 * StorageFlare hides the flare after a burst or at the end of its lifetime, and OnEnable starts
 * the states over.
 */
#include "skills/flare/FlareObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/Main_Character.h"
#include "battle/NewEnemy.h"
#include "battle/Player.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "modes/PvpManager.h"
#include "skills/SkillShapes.h"
#include "skills/flare/Flare.h"

namespace {
constexpr float Lifetime = 10.0f;
constexpr float SearchWait = 0.2f;
// Speed changes per second: up while chasing, down to the cruise otherwise.
constexpr float ChaseAcceleration = 20.0f, Deceleration = 5.0f;
// A full turn in 1.5 s.
constexpr float TurnRate = 360.0f / 1.5f;
constexpr float CircleTurnRate = 360.0f * 0.5f;
constexpr float OnCourse = 5.0f;
constexpr float CloseTurn = 60.0f;
// While circling with a target known, a heading within this window sends the flare back to its search.
constexpr float LeaveHeading = 120.0f, LeaveWindow = 10.0f;
constexpr int CircleStepsStart = 2, CircleStepsMost = 10;
// The search box around the party.
constexpr Vector2 SearchBox{8.0f, 5.0f};

constexpr float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

float Length(Vector3 v) {
    return std::hypot(v.x, v.y);
}

bool PinataRace() {
    const PvpManager* pvp = PvpManager::inst();
    return pvp && pvp->isPlaying && pvp->currentSeason == PvpManager::Season::Pinata;
}

// The party's main puppy, around which idle flares circle.
const GameObject* Anchor() {
    const Player* party = Player::Instance();
    const Main_Character* main = party ? party->mainCharacter.Get() : nullptr;
    return main ? &main->gameObject() : nullptr;
}
}  // namespace

void FlareObject::Template(GameObject& root) {
    root.name = "flare";
    root.SetActive(false);
    CircleCollider2D& trigger = root.AddComponent<CircleCollider2D>();
    trigger.isTrigger = true;
    trigger.radius = SkillShapes::Number("Flare.triggerRadius", 0.2f);
    FlareObject& flare = root.AddComponent<FlareObject>();
    SkeletonAnimator& graphic = root.AddComponent<SkeletonAnimator>();
    graphic.SetSkeletonData("skill_flare");
    flare.skeleton = &graphic;
}

void FlareObject::OnEnable() {
    Initialize();
}

void FlareObject::Initialize() {
    // The last flight's handle is dropped, so the next Update starts a fresh search.
    currentCoroutine = {};
    duringTime = 0.0f;
    currentMode = Mode::Search;
    currentSpeed = baseSpeed;
    turningDir = -1.0f;
    if (SkeletonAnimator* graphic = skeleton.Get()) graphic->SetAnimation(0, "fireball_object", true);
    // The side is settled at the first showing; a pooled flare stays with its owner and keeps the
    // mask.
    if (sideSet) return;
    sideSet = true;
    const Flare* owner = flare.Get();
    layermask = owner && owner->isPvpPlayer ? LayerMask::GetMask("PvpRivalTarget") : LayerMask::GetMask("Monster");
}

void FlareObject::Rotate(float degrees) {
    // fmod keeps the sign, so negatives are lifted: 10 turned by -30 gives -20, then 340.
    angle = std::fmod(angle + degrees, 360.0f);
    if (angle < 0.0f) angle += 360.0f;
}

Vector3 FlareObject::Facing() const {
    return {std::cos(Radians(angle)), std::sin(Radians(angle)), 0.0f};
}

void FlareObject::Move() {
    gameObject().SetPosition(gameObject().position() + Facing() * (currentSpeed * Time::deltaTime()));
}

void FlareObject::Update() {
    const float dt = Time::deltaTime();
    Move();
    if (!currentCoroutine.IsRunning()) {
        switch (currentMode) {
            case Mode::Search:
                currentCoroutine = StartCoroutine(SearchingMode());
                break;
            case Mode::Turn:
                currentCoroutine = StartCoroutine(TurningMode());
                break;
            case Mode::Chase:
                currentCoroutine = StartCoroutine(ChasingMode());
                break;
            case Mode::Hovering:
                currentCoroutine = StartCoroutine(HoveringMode());
                break;
        }
    }
    // A frame of 0.05 s adds 1 while chasing and takes off 0.25 otherwise, within the two limits.
    if (currentMode == Mode::Chase)
        currentSpeed = std::min(maxSpeed, currentSpeed + ChaseAcceleration * dt);
    else
        currentSpeed = std::max(baseSpeed, currentSpeed - Deceleration * dt);
    duringTime += dt;
    // Time runs in every mode, and a flare that expires goes back without a burst.
    if (duringTime > Lifetime) {
        if (Flare* owner = flare.Get()) owner->StorageFlare(gameObject());
    }
}

Routine FlareObject::SearchingMode() {
    targetMonster = nullptr;
    // Nothing turns the flare during this wait, so it first flies straight out along its fan
    // heading.
    co_await WaitForSeconds(SearchWait);
    SearchEnemy();
    currentMode = targetMonster ? Mode::Turn : Mode::Hovering;
}

void FlareObject::SearchEnemy() {
    const Player* party = Player::Instance();
    if (!party) {
        targetMonster = nullptr;
        return;
    }
    const Vector3 at = party->gameObject().position();
    const Collider2D* found = Physics2D::OverlapBox({at.x, at.y}, SearchBox, layermask);
    targetMonster = found ? found->gameObject().GetComponent<NewEnemy>() : nullptr;
}

bool FlareObject::HasLiveTarget() const {
    const NewEnemy* enemy = targetMonster.Get();
    const BoxCollider2D* box = enemy ? enemy->gameObject().GetComponent<BoxCollider2D>() : nullptr;
    return box && box->IsFindable();
}

float FlareObject::AngleTo(Vector3 point) const {
    const Vector3 way = point - gameObject().position();
    const float length = Length(way);
    // On the point itself there is no direction; 0 avoids a division by zero and counts as on
    // course.
    if (length == 0.0f) return 0.0f;
    const Vector3 facing = Facing();
    // Rounding can push the quotient just past 1, where acos gives no number.
    const float cosine = std::clamp((facing.x * way.x + facing.y * way.y) / length, -1.0f, 1.0f);
    return std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
}

Routine FlareObject::TurningMode() {
    while (true) {
        if (!HasLiveTarget()) {
            currentMode = Mode::Hovering;
            co_return;
        }
        // Turns clockwise however short the other way is; at 60 frames a second a step is 4
        // degrees against a window 10 degrees wide.
        Rotate(turningDir * TurnRate * Time::deltaTime());
        if (AngleTo(targetMonster->gameObject().position()) < OnCourse) {
            currentMode = Mode::Chase;
            co_return;
        }
        co_await NextFrame();
    }
}

Routine FlareObject::ChasingMode() {
    if (!targetMonster) {
        currentMode = Mode::Search;
        co_return;
    }
    // Taken once: the flare keeps the heading from TurningMode and is not steered after a target
    // that moves.
    const Vector3 line = targetMonster->gameObject().position();
    const bool pinata = PinataRace();
    while (true) {
        const Vector3 at = gameObject().position();
        // Past the target's line without touching anything: a burst that deals no damage.
        if (pinata ? at.x >= line.x : at.y <= line.y) {
            Explode();
            co_return;
        }
        co_await NextFrame();
    }
}

Routine FlareObject::HoveringMode() {
    // First phase: steer for a point on the right edge of the circle until inside it, leaving for
    // a monster found on the way.
    while (const GameObject* anchor = Anchor()) {
        const Vector3 center = anchor->position();
        if (Length(gameObject().position() - center) <= hoveringDistance) break;
        const Vector3 aim{center.x + hoveringDistance, center.y, center.z};
        const float off = AngleTo(aim);
        if (off >= OnCourse) {
            const Vector3 facing = Facing();
            const Vector3 way = aim - gameObject().position();
            // Sign of the cross product: facing right with the aim straight above gives a positive
            // value, a counterclockwise turn.
            const bool counterClockwise = facing.x * way.y - facing.y * way.x > 0.0f;
            // turningDir is -1, so negating it turns counterclockwise, and that needs less than 60
            // degrees to go; an aim 90 degrees to the left is reached clockwise.
            const float sign = off < CloseTurn && counterClockwise ? -turningDir : turningDir;
            Rotate(sign * TurnRate * Time::deltaTime());
        }
        SearchEnemy();
        if (targetMonster) {
            currentMode = Mode::Turn;
            co_return;
        }
        co_await NextFrame();
    }
    int steps = CircleStepsStart;
    while (true) {
        // A target seen while circling is not taken at once; the flare leaves at a heading between
        // 110 and 130 degrees.
        if (targetMonster && std::abs(angle - LeaveHeading) <= LeaveWindow) {
            currentMode = Mode::Search;
            co_return;
        }
        if (const GameObject* anchor = Anchor()) {
            const Vector3 center = anchor->position();
            const float dt = Time::deltaTime();
            // From one turn a frame this grows to five, each 3 degrees at 60 frames a second;
            // turning stops as soon as the next move would end inside the circle.
            for (int turn = 0; turn < steps / 2; ++turn) {
                const Vector3 ahead = gameObject().position() + Facing() * (currentSpeed * dt);
                if (Length(ahead - center) <= hoveringDistance) break;
                Rotate(turningDir * CircleTurnRate * dt);
            }
        }
        if (steps < CircleStepsMost) ++steps;
        SearchEnemy();
        co_await NextFrame();
    }
}

void FlareObject::Contact(Collider2D& other) {
    // Colliders touched while searching, turning or hovering do nothing.
    if (currentMode != Mode::Chase || !LayerMask::Contains(layermask, other.layer())) return;
    Flare* owner = flare.Get();
    // The collider may have no NewEnemy: Attack then does nothing, yet the flare still bursts.
    if (owner) owner->Attack(other.gameObject().GetComponent<NewEnemy>());
    Explode();
}

void FlareObject::Explode() {
    Flare* owner = flare.Get();
    if (owner) owner->GenerateEffect(gameObject().position());
    // Out of Chase, further contacts of this flare are ignored.
    currentMode = Mode::Search;
    if (owner) owner->StorageFlare(gameObject());
}
