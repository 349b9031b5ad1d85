/*
 * Places a press animation ahead of the caster and turns two of its events into two box hits.
 * SkillReady sets the position and hands over to PlaySkill, which attaches the handlers and starts
 * the clip. "damage_1" leads to Attack and "damage_2" to AfterAttack, both striking through Slam,
 * and completion ends the cast in InitializeObject. The skill object itself is not moved, so hits
 * are measured from the press object.
 */
#include "skills/slam/PuppyPressV2.h"

#include "modes/PvpManager.h"
#include "skills/SkillShapes.h"

namespace {
constexpr Vector3 Landing{2.7f, 0.0f, 0.0f};
constexpr float PinataLanding = -0.2f;
}  // namespace

void PuppyPressV2::Awake() {
    StrikeSkill::Awake();
    SkeletonAnimator& press = AddEffectObject("press", "skill_puppy_press_v2");
    spineObject = &press.gameObject();
    spineAnimation = &press;
    BoxCollider2D& box = press.gameObject().AddComponent<BoxCollider2D>();
    // Only its size is read: the box never takes part in queries or contacts.
    box.size = SkillShapes::Size("PuppyPressV2.slamBox", {3.0f, 2.0f});
    box.SetEnabled(false);
    boxCollider = &box;
}

void PuppyPressV2::SkillReady() {
    gameObject().SetActive(true);
    const PvpManager* pvp = PvpManager::inst();
    const bool pinata = pvp && pvp->isPlaying && pvp->currentSeason == PvpManager::Season::Pinata;
    const Vector3 caster = CasterPosition();
    // With the caster at (1, 1, 0) the press lands at (3.7, 1, 0), or at (3.7, 0.8, 0) during a
    // running Pinata season, where the lower height replaces Landing.y.
    if (GameObject* press = spineObject.Get())
        press->SetPosition({caster.x + Landing.x, caster.y + (pinata ? PinataLanding : Landing.y), caster.z});
    PlaySkill();
}

void PuppyPressV2::PlaySkill() {
    gameObject().SetActive(true);
    if (GameObject* press = spineObject.Get()) press->SetActive(true);
    SkeletonAnimator* animator = spineAnimation.Get();
    if (!animator) return;
    // Removes handlers left by an unfinished cast before new ones are added, so each damage event
    // is handled once.
    DetachHandlers();
    animator->SetAnimation(0, "press_v2", false);
    eventHandler = animator->onEvent.Add([this](TrackEntry&, const AnimationEvent& event) {
        if (event.name.find("damage_1") != std::string::npos) Attack();
        if (event.name.find("damage_2") != std::string::npos) AfterAttack();
    });
    completeHandler = animator->onComplete.Add([this](TrackEntry& entry) {
        // Completion of any other clip is ignored, so it cannot end the cast.
        if (entry.AnimationName() != "press_v2") return;
        if (SkeletonAnimator* press = spineAnimation.Get()) press->ClearTrack(0);
        DetachHandlers();
        InitializeObject();
    });
}

// The shift is along world x. A press at x = 3.7 strikes around 3.7 in Attack and around 2.7 in
// AfterAttack. If the press or its box is gone the hit is skipped, but the callers still shake the
// camera and play the sound.
void PuppyPressV2::Slam(float shiftX) {
    const GameObject* press = spineObject.Get();
    const BoxCollider2D* box = boxCollider.Get();
    if (!press || !box) return;
    const Vector3 at = press->position();
    HitBox({at.x + shiftX, at.y}, box->size, skillData.maxTarget, HitFilter::EnemyOnly);
}

void PuppyPressV2::Attack() {
    Slam(0.0f);
    CameraShake(0.5f, 0.4f);
    PlayTableSound();
}

void PuppyPressV2::AfterAttack() {
    Slam(-1.0f);
    CameraShake(0.3f, 0.2f);
    PlayTableSound();
}

void PuppyPressV2::DetachHandlers() {
    if (SkeletonAnimator* animator = spineAnimation.Get()) {
        animator->onEvent.Remove(eventHandler);
        animator->onComplete.Remove(completeHandler);
    }
    eventHandler = completeHandler = -1;
}

// Also reached from the completion handler, and usable to break off a cast midway: clearing the
// tracks and handlers first means no later event can strike.
void PuppyPressV2::InitializeObject() {
    if (SkeletonAnimator* animator = spineAnimation.Get()) animator->ClearTracks();
    DetachHandlers();
    if (GameObject* press = spineObject.Get()) press->SetActive(false);
    gameObject().SetActive(false);
}
