/*
 * Drifts a storm cloud along x and drops lightning bolts from it at random intervals while the
 * cloud's "idle" plays. Bolts are pooled: StrikeThunder moves one from thunderPoolQueue to
 * thunderUseQueue and its completion moves it back. Each drop also queues a landing point, which
 * the bolt's damage event takes in Attack. Events do not say which bolt they came from, so both
 * queues depend on bolts reaching their damage and their end in the order they were dropped, which
 * holds as they all play the same clip.
 */
#include "skills/storm/ThunderRain.h"

#include "battle/NewEnemy.h"
#include "data/DBManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/random/Random.h"

namespace {
// Where a bolt lands from the cloud: across [-1.2, 1.0] and 2.2 ± 0.2 below.
constexpr float BoltLeft = -1.2f, BoltRight = 1.0f;
constexpr float BoltSpread = 0.2f, BoltDrop = 2.2f;
constexpr float NextBoltMin = 0.1f, NextBoltMax = 0.5f;
// A bolt strikes the first enemy in this box around its landing point.
constexpr Vector2 BoltBox{1.5f, 0.75f};
constexpr float BoltBoxShift = 0.05f;
constexpr Vector3 EffectLift{0.0f, 0.5f, 0.0f};
constexpr float ShakeIntensity = 0.1f, ShakeDuration = 0.1f;
}  // namespace

// Serves as the prefab for new bolts. They start inactive and are shown once they have a position
// and an animation.
void ThunderRain::BoltTemplate(GameObject& bolt) {
    bolt.name = "bolt";
    bolt.SetActive(false);
    bolt.AddComponent<SkeletonAnimator>().SetSkeletonData("skill_thunder_rain_bolt");
}

void ThunderRain::Awake() {
    StormSkill::Awake();
    if (!thunderPool) thunderPool = &GameObject::Create("thunderPool", &gameObject());
    if (!thunderPrefab) thunderPrefab = &ThunderRain::BoltTemplate;
}

void ThunderRain::SkillReady() {
    PlaceOverCaster();
    targetMonster = nullptr;
    // At 0 the first bolt falls on the first frame of "idle". skillTime must also restart, or
    // EndAtDuration would close the new storm at once.
    thunderTime = 0.0f;
    skillTime = 0.0f;
    PlaySkill();
}

void ThunderRain::Update() {
    // Once the duration is up, the cloud stops moving and drops no more bolts; those already
    // falling can still finish.
    if (EndAtDuration()) return;
    const float dt = Time::deltaTime();
    skillTime += dt;
    const float distance = moveSpeed * dt;
    Vector3 at = gameObject().position();
    at.x += distance;
    gameObject().SetPosition(at);
    // Bolts already dropped stay where they fell.
    if (GameObject* pool = thunderPool.Get()) {
        for (GameObject* bolt : pool->children()) {
            if (!bolt->activeSelf()) continue;
            Vector3 local = bolt->localPosition();
            // Bolts hang under the moving skill object, so a cloud step of 0.2 to the right is
            // cancelled by 0.2 to the left in local space.
            local.x -= distance;
            bolt->SetLocalPosition(local);
        }
    }
    if (!IsStorming()) return;
    // The timer runs down during "idle" and is tested before it is lowered. With a wait of 0.25
    // and frames of 0.1 it goes 0.15, 0.05, -0.05, and the fourth frame strikes.
    if (thunderTime <= 0.0f) {
        StrikeThunder();
        thunderTime = Random::Range(NextBoltMin, NextBoltMax);
    } else {
        thunderTime -= dt;
    }
}

void ThunderRain::StrikeThunder() {
    SkeletonAnimator* bolt = nullptr;
    // Skips pooled references that no longer resolve. A new bolt is made when the queue runs out,
    // so the pool grows with the number of bolts in the air at once.
    while (!thunderPoolQueue.empty() && !bolt) {
        bolt = thunderPoolQueue.front().Get();
        thunderPoolQueue.pop_front();
    }
    if (!bolt) {
        GameObject& made = GameObject::Instantiate(thunderPrefab, thunderPool.Get());
        bolt = made.GetComponent<SkeletonAnimator>();
        if (!bolt) return;
        // A bolt's handlers stay for its whole life.
        bolt->onEvent.Add([this](TrackEntry&, const AnimationEvent& event) { ThunderAnimationState_Event(event); });
        bolt->onComplete.Add([this](TrackEntry& entry) { ThunderAnimationState_Complete(entry); });
    }
    // Has to be pushed together with the landing point below, one each per drop, to keep the two
    // queues in step.
    thunderUseQueue.emplace_back(bolt);
    const float dx = Random::Range(BoltLeft, BoltRight);
    const float dy = Random::Range(-BoltSpread, BoltSpread) - BoltDrop;
    // The landing point is fixed in world space at the drop, so the damage stays there while the
    // cloud moves on.
    const Vector3 cloud = spineObject ? spineObject->position() : gameObject().position();
    thunderTargetPosQueue.push_back({cloud.x + dx, cloud.y + dy, cloud.z});
    bolt->gameObject().SetLocalPosition({dx, dy, 0.0f});
    bolt->SetAnimation(0, "thunder", false);
    bolt->gameObject().SetActive(true);
}

void ThunderRain::ThunderAnimationState_Event(const AnimationEvent& event) {
    if (event.name.find("damage") != std::string::npos) Attack();
}

void ThunderRain::Attack() {
    // Without a waiting landing point the event is ignored: no hit, sound or shake.
    if (thunderTargetPosQueue.empty()) return;
    const Vector3 point = thunderTargetPosQueue.front();
    thunderTargetPosQueue.pop_front();
    Collider2D* found = Physics2D::OverlapBox({point.x + BoltBoxShift, point.y}, BoltBox, layermask);
    // A collider without a NewEnemy counts as a miss. A miss makes no sound and no damage, but
    // still shakes the camera at the end.
    targetMonster = found ? found->gameObject().GetComponent<NewEnemy>() : nullptr;
    if (NewEnemy* enemy = targetMonster.Get()) {
        const DBManager* db = DBManager::Instance();
        PlaySkillSound(db ? db->GetConvertSkillIndex(skillData.index) : skillListIndex);
        Strike(*enemy);
        // Without an effect from the pool the bolt's hit ends here, unshaken.
        if (!ShowHitEffect(enemy->gameObject().position() + EffectLift)) {
            targetMonster = nullptr;
            return;
        }
    }
    targetMonster = nullptr;
    CameraShake(ShakeIntensity, ShakeDuration);
}

void ThunderRain::ThunderAnimationState_Complete(const TrackEntry& entry) {
    // The bolt put away is the oldest in use, not one looked up from the entry.
    if (entry.AnimationName() != "thunder" || thunderUseQueue.empty()) return;
    SkeletonAnimator* bolt = thunderUseQueue.front().Get();
    thunderUseQueue.pop_front();
    if (!bolt) return;
    bolt->ClearTracks();
    bolt->gameObject().SetActive(false);
    thunderPoolQueue.emplace_back(bolt);
}

// Bolts still falling go back to the pool for the next cast. Their landing points must be dropped
// too, or the next cast's first bolt would strike at an old place.
void ThunderRain::InitializeObject() {
    StopSource();
    targetMonster = nullptr;
    for (const ObjectRef<SkeletonAnimator>& ref : thunderUseQueue) {
        if (SkeletonAnimator* bolt = ref.Get()) {
            bolt->ClearTracks();
            bolt->gameObject().SetActive(false);
            thunderPoolQueue.push_back(ref);
        }
    }
    thunderUseQueue.clear();
    thunderTargetPosQueue.clear();
}

std::string ThunderRain::GetInfo() {
    return StrikeInfo(1);
}
