/*
 * Runs the life of a storm source for derived skills: placing it, playing its three animations and
 * putting it away. A derived skill calls PlaceOverCaster and PlaySkill to begin, then
 * EndAtDuration each frame while it advances skillTime itself. The completion handler moves
 * "start" on to "idle" and answers the end of "end" with InitializeObject, from which the derived
 * skill is expected to call StopSource.
 */
#include "skills/storm/StormSkill.h"

#include "battle/PlayerFrame.h"
#include "engine/core/Time.h"

namespace {
// Where a storm appears from the caster.
constexpr float AheadOfCaster = 0.5f;
constexpr float AboveCaster = 2.5f;
}  // namespace

void StormSkill::Awake() {
    StrikeSkill::Awake();
    // Keeps a source that is already set, so a second call does not build another one.
    if (spineObject) return;
    GameObject& source = GameObject::Create("source", &gameObject());
    source.SetActive(false);
    SkeletonAnimator& animator = source.AddComponent<SkeletonAnimator>();
    animator.SetSkeletonData(SourceSkeleton());
    spineObject = &source;
    spineAnimation = &animator;
}

// False during "start" and "end" as well as without an animator, so a caller that tests this does
// not strike during the opening or closing.
bool StormSkill::IsStorming() const {
    const SkeletonAnimator* animator = spineAnimation.Get();
    return animator && animator->CurrentAnimationName(0) == "idle";
}

void StormSkill::PlaceOverCaster() {
    // Without a party the object keeps its last position but is still shown. The storm's z is set
    // to 0 whatever the caster's is.
    if (const PlayerFrame* party = targetPlayer()) {
        const Vector3 caster = party->gameObject().position();
        gameObject().SetPosition({caster.x + AheadOfCaster, caster.y + AboveCaster, 0.0f});
    }
    gameObject().SetActive(true);
}

void StormSkill::PlaySkill() {
    if (GameObject* source = spineObject.Get()) source->SetActive(true);
    SkeletonAnimator* animator = spineAnimation.Get();
    if (!animator) return;
    animator->SetAnimation(0, "start", false);
    // Casting again before StopSource keeps the handler already attached; a second one would
    // handle each completion twice.
    if (completeHandler < 0)
        completeHandler = animator->onComplete.Add([this](TrackEntry& entry) { HandleAnimationStateComplete(entry); });
}

// Completions of the looping "idle" match neither name and change nothing.
void StormSkill::HandleAnimationStateComplete(const TrackEntry& entry) {
    if (entry.AnimationName() == "start") {
        if (SkeletonAnimator* animator = spineAnimation.Get()) animator->SetAnimation(0, "idle", true);
    } else if (entry.AnimationName() == "end") {
        InitializeObject();
    }
}

bool StormSkill::EndAtDuration() {
    if (skillTime < skillData.duration) return false;
    SkeletonAnimator* animator = spineAnimation.Get();
    // The name test matters because this runs each frame after the time is up: without it "end"
    // would restart each time and never complete.
    if (animator && animator->CurrentAnimationName(0) != "end") animator->SetAnimation(0, "end", false);
    return true;
}

void StormSkill::StopSource() {
    if (SkeletonAnimator* animator = spineAnimation.Get()) {
        animator->ClearTracks();
        if (completeHandler >= 0) animator->onComplete.Remove(completeHandler);
    }
    // Back to -1 so that the next PlaySkill attaches a handler again.
    completeHandler = -1;
    SetLayerMask();
    if (GameObject* source = spineObject.Get()) source->SetActive(false);
    gameObject().SetActive(false);
}
