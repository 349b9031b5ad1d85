/*
 * Strikes when the animation says so, not at an interval: events named for an eruption call
 * Attack, and an idle event moves the animation on. Update only counts the duration. The skill
 * resets when that runs out or when the end animation ends, whichever comes first.
 */
#include "skills/area/Lava.h"

#include <string>

#include "engine/core/Time.h"

namespace {
constexpr const char* Eruptions[] = {"damage_1", "damage_2", "damage_3"};
}  // namespace

void Lava::SkillReady() {
    timer = 0.0f;
    PlaceAhead();
    SkeletonAnimator* skeleton = spineAnimation.Get();
    if (!skeleton) return;
    // The old cast's handlers go before the rebuild and new ones are attached after start is set,
    // so the setup does not call back into the skill.
    handlers.Detach();
    skeleton->Rebuild();
    skeleton->SetAnimation(0, "start", false);
    handlers.Attach(
        *skeleton, [this](TrackEntry&, const AnimationEvent& event) { HandleAnimationStateEvent(event); }, {},
        [this](TrackEntry& entry) { HandleAnimationStateEnd(entry); });
}

void Lava::HandleAnimationStateEvent(const AnimationEvent& event) {
    if (event.name.find("idle") != std::string::npos)
        if (SkeletonAnimator* skeleton = spineAnimation.Get()) skeleton->SetAnimation(0, "idle", false);
    for (const char* eruption : Eruptions) {
        if (event.name.find(eruption) == std::string::npos) continue;
        Attack();
        // One event causes one strike at most, even if its name held several of the markers.
        break;
    }
}

void Lava::HandleAnimationStateEnd(const TrackEntry& entry) {
    if (entry.AnimationName() == "end") InitializeObject();
}

void Lava::Update() {
    if (timer >= skillData.duration) {
        InitializeObject();
        return;
    }
    timer += Time::deltaTime();
}

void Lava::InitializeObject() {
    handlers.Detach();
    if (SkeletonAnimator* skeleton = spineAnimation.Get()) skeleton->ClearTracks();
    timer = 0.0f;
    if (GameObject* effect = spineObject.Get()) effect->SetActive(false);
    gameObject().SetActive(false);
}
