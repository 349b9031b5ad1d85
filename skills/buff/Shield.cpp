/*
 * Keeps a pool of damage that the shield can still absorb. The pool is filled when the start
 * animation completes, BlockDamage draws it down and shakes the effect, and Update plays the end
 * animation once the pool or the duration is used up. Completion of end then resets the skill, so
 * the order start, idle, end drives the whole life of the shield.
 */
#include "skills/buff/Shield.h"

#include <cmath>

#include "battle/Player.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "engine/text/Formatter.h"
#include "skills/SkillManager.h"

float Shield::GetShieldLifeValue() {
    return skillData.baseDamage + skillData.damagePerLevel * static_cast<float>(SkillLevel());
}

void Shield::SetShieldLifeValue() {
    const PlayerFrame* party = targetPlayer();
    // An inactive skill gets an empty pool, which is how InitializeObject clears it.
    if (!isActiveAndEnabled() || !party) {
        shieldLeftValue = 0.0;
        return;
    }
    const Player* player = isPvpPlayer ? nullptr : dynamic_cast<const Player*>(party);
    // When the player fights with a friend, the friend's hit points are the basis; the rival side
    // uses its own.
    const double maxHp = player && player->isWithFriend ? player->friendPlayerHp : party->playerHp;
    // With 2000 hit points and a shield value of 30 the pool is about 600.
    shieldLeftValue = maxHp * static_cast<double>(GetShieldLifeValue()) * static_cast<double>(0.01f);
}

void Shield::SkillReady() {
    ShowOnParty(0.0f);
    ResetEffectPosition();
    shieldLeftValue = 0.0;
    shakeTime = 0.0f;
    PlayOnce("start");
    PlaySkillSound(skillListIndex);
}

void Shield::OnEffectComplete(TrackEntry& entry) {
    SkeletonAnimator* animator = spineAnimation.Get();
    if (entry.AnimationName() == "start") {
        if (animator) animator->ClearTracks();
        // The pool is filled before idle begins, because Update ends an idle shield whose pool is
        // empty.
        SetShieldLifeValue();
        if (animator) animator->SetAnimation(0, "idle", true);
    } else if (entry.AnimationName() == "end") {
        InitializeObject();
    }
}

void Shield::ResetEffectPosition() {
    if (GameObject* effect = spineObject.Get()) effect->SetLocalPosition({});
}

void Shield::Update() {
    SkeletonAnimator* animator = spineAnimation.Get();
    const bool idle = animator && animator->CurrentAnimationName(0) == "idle";
    // The idle condition lets the shield survive the start animation, when the pool is still 0,
    // and keeps end from being restarted on each frame while it plays.
    if ((timer >= skillData.duration || shieldLeftValue <= 0.0) && idle) {
        shieldLeftValue = 0.0;
        animator->SetAnimation(0, "end", false);
        ResetEffectPosition();
        return;
    }
    timer += Time::deltaTime();
    GameObject* effect = spineObject.Get();
    if (!effect) return;
    if (shakeTime > 0.0f) {
        Vector3 at = effect->localPosition();
        // Only x is random and stays within shakeIntensity of the centre; y keeps its present
        // value. If the offset still reaches twice the intensity, the effect goes back to the
        // centre.
        at.x = Random::InsideUnitCircle().x * shakeIntensity;
        at.z = 0.0f;
        if (std::hypot(at.x, at.y) >= 2.0f * shakeIntensity) at = {};
        effect->SetLocalPosition(at);
        shakeTime -= Time::deltaTime();
    } else {
        ResetEffectPosition();
    }
}

void Shield::BlockDamage(double damage) {
    // Each blocked hit starts the 0.2 seconds afresh and does not add to the time left.
    shakeTime = 0.2f;
    // A hit larger than the pool leaves it negative until Update sets it to 0 and plays end.
    shieldLeftValue -= damage;
}

void Shield::InitializeObject() {
    shakeTime = 0.0f;
    StopEffect();
    if (SkillManager* skills = targetSkillManager()) skills->ResetSkillDuration(skillData.index);
    // Must follow StopEffect: while the object was still active, this would fill the pool again.
    SetShieldLifeValue();
}

std::string Shield::GetInfo() {
    return Formatter::Format(InfoTranslate(),
                             {Colored(Red, GetShieldLifeValue()), Colored(Highlight, skillData.duration)});
}
