/*
 * Runs a cast on two separate counts over one list of bolts: activeCount steps as Update shows
 * bolts on the delay, attackCount as their animations raise damage events. SkillReady zeroes both,
 * picks the targets and hooks the bolts before Update calls the first one. Awake must have filled
 * the lists by then, since the later steps index them. The completion handler hides the bolts one
 * at a time, and the end of the last in the list runs InitializeObject, which unhooks them and
 * hides the skill.
 */
#include "skills/lightning/ChainThunder.h"

#include <cstddef>
#include <string>

#include "battle/NewEnemy.h"
#include "battle/PlayerFrame.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "skills/SkillShapes.h"

namespace {
// What a bolt without a living target strikes under itself.
constexpr Vector2 BoltBox{1.0f, 0.75f};
}  // namespace

void ChainThunder::Awake() {
    StrikeSkill::Awake();
    // Bolts already built are kept, so a repeated Awake adds no second set.
    if (!spineObjectList.empty()) return;
    const std::string key = ShapeKey();
    const int bolts = SkillShapes::Count(key + ".bolts", 5);
    for (int i = 0; i < bolts; ++i) {
        SkeletonAnimator& bolt = MakeSkeletonChild(gameObject(), "bolt", "skill_thunder");
        spineObjectList.emplace_back(&bolt.gameObject());
        spineAnimationList.emplace_back(&bolt);
    }
    handlers.resize(spineAnimationList.size());
    // The slot count has its own row and may differ from the bolt count; Victim and Attack allow
    // for both cases.
    targetMonsterList.resize(static_cast<std::size_t>(SkillShapes::Count(key + ".targets", bolts)));
}

void ChainThunder::SkillReady() {
    attackTime = 0.0f;
    attackCount = 0;
    activeCount = 0;
    gameObject().SetActive(true);
    for (ObjectRef<NewEnemy>& slot : targetMonsterList) slot = nullptr;
    SearchTarget();
    PlaySkill();
}

void ChainThunder::SearchTarget() {
    const PlayerFrame* party = targetPlayer();
    const Vector3 caster = party ? party->gameObject().position() : Vector3{};
    PickTargets({caster.x, caster.y}, skillData.maxTarget, PickFilter());
}

void ChainThunder::PlaySkill() {
    for (std::size_t i = 0; i < spineAnimationList.size(); ++i) {
        SkeletonAnimator* bolt = spineAnimationList[i].Get();
        if (!bolt) continue;
        bolt->SetAnimation(0, "thunder", false);
        handlers[i].Attach(
            *bolt, [this](TrackEntry&, const AnimationEvent& event) { HandleAnimationStateEvent(event); },
            [this](TrackEntry& entry) { HandleAnimationStateComplete(entry); });
    }
}

// The first bolt waits too. With a delay of 0.5 and frames of 0.25, two updates only add time and
// the third calls the bolt.
void ChainThunder::Update() {
    if (activeCount >= static_cast<int>(spineAnimationList.size())) return;
    if (attackTime < skillData.delay) {
        attackTime += Time::deltaTime();
        return;
    }
    CallThunder();
    attackTime = 0.0f;
}

void ChainThunder::CallThunder() {
    if (activeCount < 0 || activeCount >= static_cast<int>(spineObjectList.size())) return;
    if (GameObject* bolt = spineObjectList[static_cast<std::size_t>(activeCount)].Get()) {
        bolt->SetActive(true);
        bolt->SetPosition(TargetPlacement(activeCount));
    }
    // Counts a bolt that no longer exists as called, so the chain moves on instead of waiting at
    // its place.
    ++activeCount;
}

// With 5 bolts and 3 slots, attacks 0 to 2 take their slot's enemy if it is still there; attacks 3
// and 4 have no slot and search the box under their own bolt.
NewEnemy* ChainThunder::Victim() const {
    const std::size_t at = static_cast<std::size_t>(attackCount);
    if (attackCount >= 0 && at < targetMonsterList.size())
        if (NewEnemy* slot = targetMonsterList[at].Get()) return slot;
    if (attackCount < 0 || at >= spineObjectList.size()) return nullptr;
    const GameObject* bolt = spineObjectList[at].Get();
    if (!bolt) return nullptr;
    const Vector3 p = bolt->position();
    Collider2D* under = Physics2D::OverlapBox({p.x, p.y}, BoltBox, layermask);
    return under ? under->gameObject().GetComponent<NewEnemy>() : nullptr;
}

void ChainThunder::Attack() {
    PlaySkillSound(TablePosition());
    if (NewEnemy* victim = Victim()) {
        const Vector3 at = victim->gameObject().position();
        StrikeWithEffect(*victim, {at.x + offset.x, at.y + offset.y, at.z + offset.z});
    }
    ++attackCount;
    // Wraps only once both lists are used up: with 5 bolts and 3 slots, after the fifth attack.
    if (attackCount >= static_cast<int>(targetMonsterList.size()) &&
        attackCount >= static_cast<int>(spineObjectList.size()))
        attackCount = 0;
    CameraShake(0.1f, 0.1f);
}

void ChainThunder::HandleAnimationStateEvent(const AnimationEvent& event) {
    if (event.name.find("damage") != std::string::npos) Attack();
}

void ChainThunder::HandleAnimationStateComplete(const TrackEntry& entry) {
    if (entry.AnimationName() != "thunder") return;
    // The entry does not say which bolt ended. Bolts are shown in list order with the same
    // animation, so the first one still showing is taken as the one that finished.
    for (std::size_t i = 0; i < spineObjectList.size(); ++i) {
        GameObject* bolt = spineObjectList[i].Get();
        if (!bolt || !bolt->activeSelf()) continue;
        bolt->SetActive(false);
        if (i + 1 == spineObjectList.size()) InitializeObject();
        return;
    }
}

void ChainThunder::InitializeObject() {
    for (std::size_t i = 0; i < spineAnimationList.size(); ++i) {
        if (SkeletonAnimator* bolt = spineAnimationList[i].Get()) bolt->ClearTracks();
        if (i < handlers.size()) handlers[i].Detach();
        if (GameObject* object = spineObjectList[i].Get()) object->SetActive(false);
    }
    SetLayerMask();
    for (ObjectRef<NewEnemy>& slot : targetMonsterList) slot = nullptr;
    gameObject().SetActive(false);
}
