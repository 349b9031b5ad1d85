/*
 * Casts a spear in two phases, forming and flight, both ended by the completion of a skeleton
 * animation. SkillReady places the object and starts the forming animation; its completion shows
 * the flight skeleton and sets isShooting. While that flag is set, Update moves the object to the
 * right and the trigger strikes monsters. The flight's first completion, or InitializeObject at an
 * earlier moment, ends the cast and hides the object.
 */
#include "skills/projectile/IceSpear.h"

#include "battle/NewEnemy.h"
#include "battle/PlayerFrame.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "skills/SkillShapes.h"

namespace {
constexpr Vector3 FlightStart{1.0f, 0.25f, 0.0f};
}  // namespace

void IceSpear::Awake() {
    StrikeSkill::Awake();
    // The trigger and the two skeletons are built once; a repeated call, or an object whose start
    // part is already set, adds no second set.
    if (startSpineObject) return;
    BoxCollider2D& trigger = gameObject().AddComponent<BoxCollider2D>();
    trigger.isTrigger = true;
    trigger.size = SkillShapes::Size("IceSpear.trigger", {1.5f, 0.6f});
    SkeletonAnimator& start = MakeSkeletonChild(gameObject(), "start", "skill_ice_spear_start");
    SkeletonAnimator& flight = MakeSkeletonChild(gameObject(), "projectile", "skill_ice_spear");
    startSpineObject = &start.gameObject();
    startSpineAnimation = &start;
    projectileSpineObject = &flight.gameObject();
    projectileSpineAnimation = &flight;
}

void IceSpear::SkillReady() {
    // Cleared before the object is shown, so a monster touching the trigger while the spear still
    // forms is not struck.
    isShooting = false;
    const PlayerFrame* party = targetPlayer();
    const Vector3 caster = party ? party->gameObject().position() : Vector3{};
    const Vector3 at{caster.x + FlightStart.x, caster.y + FlightStart.y, caster.z + FlightStart.z};
    gameObject().SetPosition(at);
    gameObject().SetActive(true);
    GameObject* start = startSpineObject.Get();
    SkeletonAnimator* forming = startSpineAnimation.Get();
    // Without the forming skeleton no completion would arrive, so the cast stops here with
    // isShooting false: nothing moves or strikes.
    if (!start || !forming) return;
    // The forming skeleton stands 1 unit behind the flight start, level with the caster in x. For
    // a caster at x 2 the flight starts at 3 and the forming plays at 2, both 0.25 higher than the
    // caster.
    start->SetPosition({at.x - 1.0f, at.y, at.z});
    if (GameObject* flight = projectileSpineObject.Get()) flight->SetPosition(at);
    start->SetActive(true);
    forming->SetAnimation(0, "IceSphear_start", false);
    startHandlers.Attach(*forming, {}, [this](TrackEntry& entry) { HandleAnimationStateComplete(entry); });
}

void IceSpear::HandleAnimationStateComplete(TrackEntry& entry) {
    const std::string& name = entry.AnimationName();
    // One handler serves both skeletons and tells the phases apart by the animation name:
    // "IceSphear_start" begins the flight, "IceSphear_object" ends it.
    if (name.find("start") != std::string::npos) {
        if (GameObject* flight = projectileSpineObject.Get()) flight->SetActive(true);
        if (SkeletonAnimator* flying = projectileSpineAnimation.Get()) {
            // The animation loops, but its first completion already ends the flight, so its length
            // sets the range: a loop of 0.8 seconds at speed 10 carries the spear 8 units.
            flying->SetAnimation(0, "IceSphear_object", true);
            projectileHandlers.Attach(*flying, {}, [this](TrackEntry& e) { HandleAnimationStateComplete(e); });
        }
        isShooting = true;
        if (SkeletonAnimator* forming = startSpineAnimation.Get()) forming->ClearTracks();
        startHandlers.Detach();
        if (GameObject* start = startSpineObject.Get()) start->SetActive(false);
        PlaySkillSound(skillListIndex);
    } else if (name.find("object") != std::string::npos) {
        isShooting = false;
        if (SkeletonAnimator* flying = projectileSpineAnimation.Get()) flying->ClearTracks();
        projectileHandlers.Detach();
        if (GameObject* flight = projectileSpineObject.Get()) flight->SetActive(false);
        gameObject().SetActive(false);
    }
}

void IceSpear::Update() {
    if (!isShooting) return;
    Vector3 at = gameObject().position();
    at.x += FlightSpeed * Time::deltaTime();
    gameObject().SetPosition(at);
}

void IceSpear::OnTriggerEnter2D(Collider2D& other) {
    // The tag and the NewEnemy component are both required; other colliders are passed through
    // without effect, and a hit does not stop the spear.
    if (!isShooting || !other.gameObject().CompareTag("Monster")) return;
    NewEnemy* enemy = other.gameObject().GetComponent<NewEnemy>();
    if (!enemy) return;
    const Vector3 at = other.gameObject().position();
    StrikeWithEffect(*enemy, {at.x + offset.x, at.y + offset.y, at.z + offset.z});
}

void IceSpear::InitializeObject() {
    isShooting = false;
    // Detaching both handlers keeps a completion that comes after the reset from starting or
    // ending a flight.
    startHandlers.Detach();
    projectileHandlers.Detach();
    if (SkeletonAnimator* forming = startSpineAnimation.Get()) forming->ClearTracks();
    if (SkeletonAnimator* flying = projectileSpineAnimation.Get()) flying->ClearTracks();
    if (GameObject* start = startSpineObject.Get()) start->SetActive(false);
    if (GameObject* flight = projectileSpineObject.Get()) flight->SetActive(false);
    gameObject().SetActive(false);
}
