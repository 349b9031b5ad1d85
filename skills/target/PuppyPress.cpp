/*
 * Plays a row of press animations, one per effect object, started one after another. SkillReady
 * picks the targets and PlaySkill arms every press with its animation and handlers, then Update
 * counts the delay and lets CallPress show the next one at its target. A damage event strikes
 * through Attack, and the end of an animation retires a press in OnPressComplete; the last one
 * ends the cast through InitializeObject. The object, animator and handler lists run in parallel,
 * so one index means the same press in all of them.
 */
#include "skills/target/PuppyPress.h"

#include <cstddef>
#include <string_view>

#include "battle/NewEnemy.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "skills/SkillShapes.h"

namespace {
constexpr float ShakeIntensity = 0.5f;
constexpr float ShakeDuration = 0.4f;
}  // namespace

void PuppyPress::Awake() {
    StrikeSkill::Awake();
    const int count = SkillShapes::Count("PuppyPress.count", 3);
    const Vector2 box = SkillShapes::Size("PuppyPress.pressBox", {1.5f, 1.5f});
    targetMonsterList.assign(static_cast<std::size_t>(count), nullptr);
    for (int k = 0; k < count; ++k) {
        SkeletonAnimator& press = AddEffectObject("press", "skill_puppy_press");
        BoxCollider2D& collider = press.gameObject().AddComponent<BoxCollider2D>();
        // Only its size is read: the box never takes part in queries or contacts.
        collider.size = box;
        collider.SetEnabled(false);
        spineObjectList.emplace_back(&press.gameObject());
        spineAnimationList.emplace_back(&press);
    }
    // -1 marks a press that has no handler subscribed.
    eventHandlers.assign(static_cast<std::size_t>(count), -1);
    completeHandlers.assign(static_cast<std::size_t>(count), -1);
}

void PuppyPress::SkillReady() {
    attackTime = 0.0f;
    activeCount = 0;
    gameObject().SetActive(true);
    for (auto& slot : targetMonsterList) slot = nullptr;
    SearchTarget();
}

void PuppyPress::SearchTarget() {
    const Vector3 at = CasterPosition();
    PickTargets({at.x, at.y}, static_cast<int>(targetMonsterList.size()));
    PlaySkill();
}

void PuppyPress::PlaySkill() {
    // Handlers left from an earlier cast would stay subscribed beside the new ones, and one damage
    // event would then strike twice.
    DetachHandlers();
    for (std::size_t k = 0; k < spineAnimationList.size(); ++k) {
        SkeletonAnimator* press = spineAnimationList[k].Get();
        if (!press) continue;
        press->SetAnimation(0, "press", false);
        const int index = static_cast<int>(k);
        eventHandlers[k] = press->onEvent.Add([this, index](TrackEntry&, const AnimationEvent& event) {
            if (event.name.find("damage") != std::string::npos) Attack(index);
        });
        completeHandlers[k] = press->onComplete.Add([this](TrackEntry& entry) { OnPressComplete(entry); });
    }
}

void PuppyPress::Update() {
    if (activeCount >= static_cast<int>(spineObjectList.size())) return;
    // The first press waits for the delay too. With a delay of 0.5 and frames of 0.25 s, two
    // frames bring attackTime to 0.5 and the third calls the press. Time beyond the delay is
    // dropped, so a long frame still shows one press at most.
    if (attackTime < skillData.delay) {
        attackTime += Time::deltaTime();
        return;
    }
    CallPress();
    attackTime = 0.0f;
}

void PuppyPress::CallPress() {
    GameObject* press = spineObjectList[static_cast<std::size_t>(activeCount)].Get();
    if (press) {
        press->SetActive(true);
        press->SetPosition(TargetPlacement(activeCount));
    }
    // Counts on even when the object is gone, so the remaining presses still get their turn.
    ++activeCount;
}

void PuppyPress::Attack(int k) {
    const GameObject* press = spineObjectList[static_cast<std::size_t>(k)].Get();
    const BoxCollider2D* box = press ? press->GetComponent<BoxCollider2D>() : nullptr;
    if (!box) return;
    const Vector3 at = press->position();
    // Unlike the box size, which comes from the press's own collider, the cap on hits comes from
    // the skill's row.
    HitBox({at.x + offset.x, at.y + offset.y}, box->size, skillData.maxTarget, HitFilter::TagAndEnemy);
    CameraShake(ShakeIntensity, ShakeDuration);
    PlayTableSound();
}

void PuppyPress::OnPressComplete(const TrackEntry& entry) {
    if (entry.AnimationName() != "press") return;
    // Retires the first press still showing, not one looked up from the entry. This relies on the
    // presses finishing in the order they were shown, which holds while they all play the same
    // animation at the same speed.
    for (std::size_t k = 0; k < spineObjectList.size(); ++k) {
        GameObject* press = spineObjectList[k].Get();
        if (!press || !press->activeSelf()) continue;
        if (SkeletonAnimator* animator = spineAnimationList[k].Get()) {
            animator->ClearTrack(0);
            animator->onEvent.Remove(eventHandlers[k]);
            animator->onComplete.Remove(completeHandlers[k]);
        }
        eventHandlers[k] = completeHandlers[k] = -1;
        press->SetActive(false);
        if (k + 1 == spineObjectList.size()) InitializeObject();
        return;
    }
}

void PuppyPress::DetachHandlers() {
    for (std::size_t k = 0; k < spineAnimationList.size(); ++k) {
        if (SkeletonAnimator* animator = spineAnimationList[k].Get()) {
            animator->onEvent.Remove(eventHandlers[k]);
            animator->onComplete.Remove(completeHandlers[k]);
        }
        eventHandlers[k] = completeHandlers[k] = -1;
    }
}

// Can be called in the middle of a cast: handlers of presses that have not finished are removed
// here as well, and the target slots are emptied.
void PuppyPress::InitializeObject() {
    DetachHandlers();
    for (std::size_t k = 0; k < spineObjectList.size(); ++k) {
        if (SkeletonAnimator* animator = spineAnimationList[k].Get()) animator->ClearTracks();
        if (GameObject* press = spineObjectList[k].Get()) press->SetActive(false);
    }
    SetLayerMask();
    for (auto& slot : targetMonsterList) slot = nullptr;
    gameObject().SetActive(false);
}
