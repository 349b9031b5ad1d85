/*
 * Runs one march as a timed pass over a hidden child skeleton. SkillReady places the skill, resets
 * its timers and shows the child; Update then moves it, strikes and shakes on separate timers
 * until the duration is reached and InitializeObject hides it again. The child's active flag tells
 * Update whether a cast is running.
 */
#include "skills/summon/PuppyMarch.h"

#include "engine/core/Time.h"
#include "skills/SkillShapes.h"

void PuppyMarch::Awake() {
    StrikeSkill::Awake();
    SkeletonAnimator& puppies = AddEffectObject("puppies", "skill_puppy_march");
    spineObject = &puppies.gameObject();
    spineAnimation = &puppies;
    BoxCollider2D& box = gameObject().AddComponent<BoxCollider2D>();
    // Only its size is read: the box never takes part in queries or contacts.
    box.size = SkillShapes::Size("PuppyMarch.marchBox", {4.0f, 2.0f});
    box.SetEnabled(false);
    boxCollider = &box;
}

void PuppyMarch::SkillReady() {
    gameObject().SetPosition({StartX, CasterPosition().y + 0.5f, 0.0f});
    // Needed at each cast, because the sprint of the last one leaves moveSpeed at 10.
    moveSpeed = MarchSpeed;
    attackTime = 0.0f;
    skillTime = 0.0f;
    // Far above ShakeEvery, so a shake is due on the first frame.
    shakeTime = 99.0f;
    gameObject().SetActive(true);
    PlaySkill();
}

void PuppyMarch::PlaySkill() {
    if (GameObject* puppies = spineObject.Get()) puppies->SetActive(true);
    if (SkeletonAnimator* animator = spineAnimation.Get()) animator->SetAnimation(0, "full", true);
}

void PuppyMarch::Update() {
    const GameObject* puppies = spineObject.Get();
    if (!puppies || !puppies->activeSelf()) return;
    if (skillTime >= skillData.duration) {
        InitializeObject();
        return;
    }
    const float dt = Time::deltaTime();
    skillTime += dt;
    if (skillTime >= skillData.duration - 1.0f) moveSpeed = SprintSpeed;
    Vector3 at = gameObject().position();
    at.x += moveSpeed * dt;
    gameObject().SetPosition(at);
    // The timer is checked before it grows, so the first hit comes only after a wait: with a delay
    // of 1 and frames of 0.125 s, four frames reach 0.5 and the fifth strikes.
    if (attackTime >= skillData.delay * 0.5f) {
        Attack();
        attackTime = 0.0f;
    } else {
        attackTime += dt;
    }
    if (at.x < ShakeUntilX) {
        if (shakeTime >= ShakeEvery) {
            CameraShake(0.1f, 0.5f);
            PlayTableSound();
            shakeTime = 0.0f;
        } else {
            shakeTime += dt;
        }
    }
}

void PuppyMarch::Attack() {
    const BoxCollider2D* box = boxCollider.Get();
    if (!box) return;
    const Vector3 at = gameObject().position();
    // Centred one unit behind the skill's position; a 4 × 2 march box gives a 2 × 1 query.
    HitBox({at.x - 1.0f, at.y}, {box->size.x * 0.5f, box->size.y * 0.5f}, skillData.maxTarget, HitFilter::TagAndEnemy);
}

void PuppyMarch::InitializeObject() {
    if (SkeletonAnimator* animator = spineAnimation.Get()) animator->ClearTracks();
    SetLayerMask();
    if (GameObject* puppies = spineObject.Get()) puppies->SetActive(false);
    gameObject().SetActive(false);
}
