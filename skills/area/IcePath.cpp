/*
 * Runs the ice floor through three animations: start, a looping idle and end. Completion of start
 * opens the gate for strikes, Update strikes at intervals until the duration has passed and then
 * plays end, and completion of end resets the skill. The isAttackAvail flag ties the animation
 * callbacks to Update.
 */
#include "skills/area/IcePath.h"

#include "battle/NewEnemy.h"
#include "engine/core/Time.h"

void IcePath::SkillReady() {
    isAttackAvail = false;
    timer = 0.0f;
    attackTimer = 99.0f;
    PlaceAhead();
    if (SkeletonAnimator* skeleton = spineAnimation.Get()) {
        skeleton->ClearTracks();
        skeleton->SetAnimation(0, "start", false);
        handlers.Attach(*skeleton, {}, [this](TrackEntry& entry) { HandleAnimationStateComplete(entry); });
    }
    PlaySkillSound(skillListIndex);
}

// Completions of idle match neither name and change nothing.
void IcePath::HandleAnimationStateComplete(const TrackEntry& entry) {
    if (entry.AnimationName() == "start") {
        if (SkeletonAnimator* skeleton = spineAnimation.Get()) skeleton->SetAnimation(0, "idle", true);
        isAttackAvail = true;
    } else if (entry.AnimationName() == "end") {
        InitializeObject();
    }
}

void IcePath::Update() {
    if (timer >= skillData.duration) {
        // The gate is closed while start or end plays. If the duration passes during start, the
        // floor waits for idle and then ends without a strike.
        if (!isAttackAvail) return;
        if (SkeletonAnimator* skeleton = spineAnimation.Get()) skeleton->SetAnimation(0, "end", false);
        // Closing the gate keeps later frames from restarting end, which has to complete for the
        // reset to happen.
        isAttackAvail = false;
        return;
    }
    timer += Time::deltaTime();
    if (!isAttackAvail) return;
    if (attackTimer >= skillData.delay) {
        Attack();
        attackTimer = 0.0f;
    } else {
        attackTimer += Time::deltaTime();
    }
}

void IcePath::Debuff(NewEnemy& enemy) {
    // A base speed of 2 gives an amount of 2 * 0.9 = 1.8. SlowShare and the SlowPercent shown in
    // the description must be changed together.
    enemy.GetDebuff("IcePath", NewEnemy::DEBUFF_TYPE::MOVE_SPEED, enemy.monsterOriginMoveSpeed * SlowShare, SlowSeconds,
                    false);
}

void IcePath::InitializeObject() {
    handlers.Detach();
    if (SkeletonAnimator* skeleton = spineAnimation.Get()) skeleton->ClearTracks();
    isAttackAvail = false;
    timer = 0.0f;
    attackTimer = 99.0f;
    if (GameObject* effect = spineObject.Get()) effect->SetActive(false);
    gameObject().SetActive(false);
}
