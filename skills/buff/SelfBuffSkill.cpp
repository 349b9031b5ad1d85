/*
 * Carries a buff's effect from cast to stop. ShowOnParty activates the skill and hangs the effect
 * on the party, PlayOnce starts the animation and listens for its completion, and RunForDuration
 * ends the skill through the virtual InitializeObject. Derived classes call StopEffect from there
 * to undo all of it.
 */
#include "skills/buff/SelfBuffSkill.h"

#include "battle/PlayerFrame.h"
#include "engine/core/Time.h"

void SelfBuffSkill::Awake() {
    Skills::Awake();
    if (spineObject) return;
    GameObject& effect = GameObject::Create("effect", &gameObject());
    effect.SetActive(false);
    SkeletonAnimator& animator = effect.AddComponent<SkeletonAnimator>();
    animator.SetSkeletonData(EffectSkeleton());
    spineObject = &effect;
    spineAnimation = &animator;
}

void SelfBuffSkill::ShowOnParty(float height) {
    gameObject().SetActive(true);
    timer = 0.0f;
    GameObject* effect = spineObject.Get();
    PlayerFrame* party = targetPlayer();
    if (!effect) return;
    if (party) {
        // Parented first and then given a world position, so the effect starts above the party and
        // moves along with it. Without a party it stays where it is.
        effect->SetParent(&party->gameObject());
        Vector3 at = party->gameObject().position();
        at.y += height;
        effect->SetPosition(at);
    }
    effect->SetActive(true);
}

void SelfBuffSkill::PlayOnce(const char* name) {
    SkeletonAnimator* animator = spineAnimation.Get();
    if (!animator) return;
    animator->SetAnimation(0, name, false);
    // Only one handler is registered at a time, so a recast before the stop does not make
    // OnEffectComplete run twice per completion.
    if (completeHandler < 0)
        completeHandler = animator->onComplete.Add([this](TrackEntry& entry) { OnEffectComplete(entry); });
}

void SelfBuffSkill::StopEffect() {
    if (SkeletonAnimator* animator = spineAnimation.Get()) {
        animator->ClearTracks();
        if (completeHandler >= 0) animator->onComplete.Remove(completeHandler);
    }
    completeHandler = -1;
    timer = 0.0f;
    if (GameObject* effect = spineObject.Get()) {
        // The parent is restored before the local position is cleared, so the zero offset refers
        // to the skill's object and not to the party.
        effect->SetParent(&gameObject());
        effect->SetLocalPosition({});
        effect->SetActive(false);
    }
    // Derived classes that publish a value only while active recompute it after this.
    gameObject().SetActive(false);
}

void SelfBuffSkill::LoopIdleAfter(const TrackEntry& entry, const char* start, const char* idle) {
    // Without this check the completion of idle would start idle over again.
    if (entry.AnimationName() != start) return;
    if (SkeletonAnimator* animator = spineAnimation.Get()) animator->SetAnimation(0, idle, true);
}

void SelfBuffSkill::RunForDuration() {
    if (timer >= skillData.duration)
        InitializeObject();
    else
        timer += Time::deltaTime();
}
