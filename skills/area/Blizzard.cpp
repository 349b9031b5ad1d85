/*
 * Drives a storm that follows the party. Awake builds the storm objects once, and SkillReady
 * starts a coroutine that shows them one after another. Meanwhile Update moves the skill to the
 * party, counts both timers and strikes at intervals, whether or not all storms are showing yet.
 * InitializeObject ends the coroutine and hides everything.
 */
#include "skills/area/Blizzard.h"

#include <cstddef>

#include "battle/PlayerFrame.h"
#include "engine/core/Time.h"
#include "skills/SkillShapes.h"
#include "skills/strike/SkeletonHandlers.h"

namespace {
constexpr Vector2 BoxOffset{1.0f, 0.0f};
constexpr Vector2 BoxSize{6.0f, 3.0f};
}  // namespace

void Blizzard::Awake() {
    StrikeSkill::Awake();
    if (!spineObjectList.empty()) return;
    // The number of storms comes from the shape table, with 3 as the fallback, so other code goes
    // by the list's size.
    const int storms = SkillShapes::Count("Blizzard.storms", 3);
    for (int i = 0; i < storms; ++i)
        spineObjectList.emplace_back(&MakeSkeletonChild(gameObject(), "storm", "skill_blizzard").gameObject());
    // Entry i here belongs to object i in spineObjectList; StartStorm relies on both lists keeping
    // the same order.
    for (const auto& storm : spineObjectList)
        spineAnimationList.emplace_back(storm ? storm->GetComponent<SkeletonAnimator>() : nullptr);
}

void Blizzard::SkillReady() {
    gameObject().SetActive(true);
    timer = 0.0f;
    // Starting at 0 makes the first strike wait for a full delay.
    attackTimer = 0.0f;
    // A recast during the stagger must end the earlier run, or two coroutines would start the same
    // storms.
    if (playSkill.IsRunning()) StopCoroutine(playSkill);
    playSkill = StartCoroutine(PlaySkill());
    CameraShake(0.01f, skillData.duration);
    PlaySkillSound(TablePosition());
}

void Blizzard::StartStorm(std::size_t i) {
    if (i < spineObjectList.size())
        if (GameObject* storm = spineObjectList[i].Get()) storm->SetActive(true);
    if (i < spineAnimationList.size())
        if (SkeletonAnimator* skeleton = spineAnimationList[i].Get()) skeleton->SetAnimation(0, "new", true);
}

Routine Blizzard::PlaySkill() {
    for (std::size_t i = 0; i < spineObjectList.size(); ++i) {
        // The first storm starts without a wait; with three storms the starts fall at about 0, 0.5
        // and 1 second.
        if (i > 0) co_await WaitForSeconds(StormStagger);
        StartStorm(i);
    }
}

void Blizzard::Update() {
    if (timer >= skillData.duration) {
        InitializeObject();
        return;
    }
    // Moved before the strike below, so the hit box is taken from the party's position in this
    // frame.
    if (const PlayerFrame* party = targetPlayer()) gameObject().SetPosition(party->gameObject().position());
    timer += Time::deltaTime();
    if (attackTimer >= skillData.delay) {
        Attack();
        attackTimer = 0.0f;
    } else {
        attackTimer += Time::deltaTime();
    }
}

void Blizzard::Attack() {
    const Vector3 at = gameObject().position();
    HitBox({at.x + BoxOffset.x, at.y + BoxOffset.y}, BoxSize, skillData.maxTarget, HitFilter::EnemyOnly);
}

void Blizzard::InitializeObject() {
    // Stopped before hiding, so that a storm still waiting for its turn is not shown again
    // afterwards.
    if (playSkill.IsRunning()) StopCoroutine(playSkill);
    playSkill = {};
    for (const auto& skeleton : spineAnimationList)
        if (SkeletonAnimator* animator = skeleton.Get()) animator->ClearTracks();
    for (const auto& storm : spineObjectList)
        if (GameObject* object = storm.Get()) object->SetActive(false);
    gameObject().SetActive(false);
}
