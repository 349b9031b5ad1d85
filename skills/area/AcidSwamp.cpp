/*
 * Runs one acid pool from cast to end. SkillReady lays it ahead of the caster and plays the start
 * animation, whose idle event opens the gate for strikes. Update then strikes at each interval,
 * and the base class passes every struck enemy to Debuff. When the duration is over,
 * InitializeObject detaches the handlers and hides the pool.
 */
#include "skills/area/AcidSwamp.h"

#include <string>

#include "battle/NewEnemy.h"
#include "engine/core/Time.h"

void AcidSwamp::SkillReady() {
    isAttackAvail = false;
    timer = 0.0f;
    attackTimer = 99.0f;
    PlaceAhead();
    if (SkeletonAnimator* skeleton = spineAnimation.Get()) {
        skeleton->ClearTracks();
        skeleton->SetAnimation(0, "start", false);
        handlers.Attach(*skeleton,
                        [this](TrackEntry&, const AnimationEvent& event) { HandleAnimationStateEvent(event); }, {});
    }
    PlaySkillSound(skillListIndex);
}

void AcidSwamp::HandleAnimationStateEvent(const AnimationEvent& event) {
    // Matches idle anywhere in the event's name. The idle animation is started without looping, so
    // a further such event plays it again.
    if (event.name.find("idle") == std::string::npos) return;
    isAttackAvail = true;
    if (SkeletonAnimator* skeleton = spineAnimation.Get()) skeleton->SetAnimation(0, "idle", false);
}

void AcidSwamp::Update() {
    if (timer >= skillData.duration) {
        InitializeObject();
        return;
    }
    // The duration also runs during the start animation, so a long start leaves less time for
    // strikes.
    timer += Time::deltaTime();
    if (!isAttackAvail) return;
    if (attackTimer >= skillData.delay) {
        Attack();
        attackTimer = 0.0f;
    } else {
        attackTimer += Time::deltaTime();
    }
}

void AcidSwamp::Debuff(NewEnemy& enemy) {
    // With a base speed of 2 and maxTarget 30 the amount is 2 * 30 * 0.01 = 0.6.
    enemy.GetDebuff("AcidSwamp", NewEnemy::DEBUFF_TYPE::MOVE_SPEED,
                    enemy.monsterOriginMoveSpeed * static_cast<float>(skillData.maxTarget) * 0.01f, SlowSeconds, false);
}

void AcidSwamp::InitializeObject() {
    handlers.Detach();
    if (SkeletonAnimator* skeleton = spineAnimation.Get()) skeleton->ClearTracks();
    isAttackAvail = false;
    timer = 0.0f;
    attackTimer = 99.0f;
    if (GameObject* effect = spineObject.Get()) effect->SetActive(false);
    gameObject().SetActive(false);
}
