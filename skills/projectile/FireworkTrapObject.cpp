/*
 * Runs one placed trap through the animations "start", "idle" and "active", with the animation on
 * track 0 serving as its state. InitObject places the trap and begins "start"; the completion
 * handler moves on to "idle" and, after "active", hides the trap. Update measures the waiting
 * time, starts "active" when the skill reports a target, and paces sound and shake. Damage does
 * not come from Update but from the animation's events, which call the skill's Attack.
 */
#include "skills/projectile/FireworkTrapObject.h"

#include <string>

#include "battle/PlayerFrame.h"
#include "data/DBManager.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "skills/SkillShapes.h"
#include "skills/projectile/FireworkTrap.h"

namespace {
constexpr Vector3 Placement{1.8f, 0.0f, 0.0f};
constexpr const char* VolleyEvents[] = {"damage_1", "damage_2", "damage_3", "damage_4", "damage_5", "damage_6"};
// Seconds between two volley sounds and shakes.
constexpr float VolleyBeat = 0.1f;
}  // namespace

void FireworkTrapObject::Template(GameObject& root) {
    root.name = "FireworkTrapObject";
    root.SetActive(false);
    BoxCollider2D& box = root.AddComponent<BoxCollider2D>();
    box.size = SkillShapes::Size("FireworkTrapObject.blastBox", {3.0f, 2.0f});
    box.SetEnabled(false);
    SkeletonAnimator& skeleton = root.AddComponent<SkeletonAnimator>();
    skeleton.SetSkeletonData("skill_firework_trap");
    FireworkTrapObject& trap = root.AddComponent<FireworkTrapObject>();
    // Awake hooks its handlers through this reference, so it has to be set before Awake runs;
    // without it the trap would get neither completions nor events.
    trap.spineAnimation = &skeleton;
    trap.boxCollider = &box;
}

void FireworkTrapObject::Awake() {
    if (SkeletonAnimator* skeleton = spineAnimation.Get()) {
        skeleton->onComplete.Add([this](TrackEntry& entry) { HandleComplete(entry); });
        skeleton->onEvent.Add([this](TrackEntry&, const AnimationEvent& event) { HandleEvent(event); });
    }
}

void FireworkTrapObject::InitObject() {
    const FireworkTrap* skill = fireworkTrap.Get();
    const PlayerFrame* party = skill ? skill->targetPlayer() : nullptr;
    // With no skill or no party the trap is placed relative to the world origin, at x 1.8.
    const Vector3 caster = party ? party->gameObject().position() : Vector3{};
    gameObject().SetPosition({caster.x + Placement.x, caster.y + Placement.y, caster.z + Placement.z});
    gameObject().SetActive(true);
    skillTime = 0.0f;
    if (SkeletonAnimator* skeleton = spineAnimation.Get()) skeleton->SetAnimation(0, "start", false);
}

void FireworkTrapObject::StorageObject() {
    // The tracks are cleared so that Playing no longer reports the old animation; the cleared
    // active flag then lets GenerateTrap pick this trap again.
    if (SkeletonAnimator* skeleton = spineAnimation.Get()) skeleton->ClearTracks();
    gameObject().SetActive(false);
}

bool FireworkTrapObject::Playing(const char* name) const {
    const SkeletonAnimator* skeleton = spineAnimation.Get();
    return skeleton && skeleton->CurrentAnimationName(0) == name;
}

void FireworkTrapObject::HandleComplete(const TrackEntry& entry) {
    SkeletonAnimator* skeleton = spineAnimation.Get();
    if (entry.AnimationName() == "start") {
        if (skeleton) skeleton->SetAnimation(0, "idle", false);
    } else if (entry.AnimationName() == "active") {
        StorageObject();
    }
}

void FireworkTrapObject::HandleEvent(const AnimationEvent& event) {
    if (event.name.find("active") != std::string::npos)
        if (SkeletonAnimator* skeleton = spineAnimation.Get()) skeleton->SetAnimation(0, "active", false);
    FireworkTrap* skill = fireworkTrap.Get();
    BoxCollider2D* box = boxCollider.Get();
    if (!skill || !box) return;
    // Names are matched as substrings, and each volley name found in the event gives one Attack
    // over the box.
    for (const char* volley : VolleyEvents)
        if (event.name.find(volley) != std::string::npos) skill->Attack(*box);
}

void FireworkTrapObject::Update() {
    // The clock also runs during "start": with duringTime 3 and a start of 1 second, 2 seconds
    // remain for the search. A trap already firing when the time is up is left to finish, and
    // HandleComplete hides it.
    if (skillTime >= duringTime) {
        if (!Playing("active")) {
            StorageObject();
            return;
        }
    } else {
        skillTime += Time::deltaTime();
        FireworkTrap* skill = fireworkTrap.Get();
        if (Playing("idle") && skill && skill->SearchTarget(*this))
            if (SkeletonAnimator* skeleton = spineAnimation.Get()) skeleton->SetAnimation(0, "active", false);
    }
    if (!Playing("active")) return;
    if (effectTime > 0.0f) {
        // The frame that uses up the rest returns too, and the next one plays the beat. With
        // frames of 0.04, 0.1 goes to 0.06, 0.02 and -0.02, and the fourth frame sounds.
        effectTime -= Time::deltaTime();
        return;
    }
    if (FireworkTrap* skill = fireworkTrap.Get()) {
        const DBManager* db = DBManager::Instance();
        skill->PlaySkillSound(db ? db->GetConvertSkillIndex(skillIndex) : skillIndex);
    }
    StrikeSkill::CameraShake(0.1f, 0.1f);
    effectTime = VolleyBeat;
}
