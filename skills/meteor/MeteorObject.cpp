/*
 * Carries one pooled meteor from launch to explosion and back to its owner's queue. The owner sets
 * the side and calls SkillReady, then gives it a start position, skill data and a target point,
 * all before it falls. Update moves it until it lands, then starts the explosion and deals the
 * damage in the same frame. The end of the explosion's animation runs InitializeObject, which
 * clears the state and queues the meteor for reuse.
 */
#include "skills/meteor/MeteorObject.h"

#include <cmath>
#include <cstdint>

#include "battle/Main_Character.h"
#include "battle/NewEnemy.h"
#include "battle/Player.h"
#include "data/DBManager.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/random/Random.h"
#include "modes/PvpRivalPlayer.h"
#include "skills/SkillShapes.h"
#include "skills/meteor/Meteor.h"
#include "ui/SoundManager.h"

namespace {
constexpr float FallSpeed = 12.0f;
constexpr float ShakeIntensity = 0.1f, ShakeDuration = 0.3f;
constexpr float RivalVolume = 0.3f, PlayerVolume = 1.0f;

// nearbyint rounds a half to the even neighbour in the default rounding mode.
double RoundHalfEven(double value) {
    return std::nearbyint(value);
}
}  // namespace

void MeteorObject::Template(GameObject& root) {
    root.name = "meteor";
    // Hidden before its parts are added, so it stays out of play until CreateMeteor shows an
    // instance.
    root.SetActive(false);
    MeteorObject& meteor = root.AddComponent<MeteorObject>();
    CircleCollider2D& circle = root.AddComponent<CircleCollider2D>();
    circle.radius = SkillShapes::Number("Meteor.explosionRadius", 1.0f);
    circle.SetEnabled(false);
    meteor.circleCollider2D = &circle;
    GameObject& falling = GameObject::Create("meteor", &root);
    meteor.meteorSpineAnimation = &falling.AddComponent<SkeletonAnimator>();
    meteor.meteorSpineAnimation->SetSkeletonData("skill_meteor");
    meteor.meteorSpineObject = &falling;
    GameObject& explosion = GameObject::Create("explosion", &root);
    explosion.SetActive(false);
    meteor.explosionSpineAnimation = &explosion.AddComponent<SkeletonAnimator>();
    meteor.explosionSpineAnimation->SetSkeletonData("skill_meteor_explosion");
    meteor.explosionSpineObject = &explosion;
}

void MeteorObject::InitializeSkillData(const SkillData& row) {
    skillData = row.Clone();
    int lowerGrades = 0;
    if (const DBManager* db = DBManager::Instance()) {
        for (int g = 0; g <= skillData.gradeIndex && g < static_cast<int>(db->skillCountArr.size()); ++g)
            lowerGrades += db->skillCountArr[static_cast<std::size_t>(g)];
    }
    // The sum takes in the entry at gradeIndex itself. With counts {4, 6}, gradeIndex 1 and index
    // 103, it is 10 + 103 - 100 = 13. PlayExplosion uses the result to choose the sound.
    skillListIndex = lowerGrades + skillData.index - 100 * skillData.gradeIndex;
}

void MeteorObject::SkillReady() {
    if (SkeletonAnimator* falling = meteorSpineAnimation.Get()) falling->SetAnimation(0, "animation", true);
    if (GameObject* falling = meteorSpineObject.Get()) falling->SetActive(true);
    // A meteor from the pool has to be able to land again; while this is set, Update neither
    // explodes nor attacks.
    isOnTargetPosition = false;
    // The side's own targets: the rival's meteors strike what the rival's skills strike.
    layermask = isPvpPlayer ? LayerMask::GetMask("PvpRivalTarget") : LayerMask::GetMask("Boss", "Monster");
}

void MeteorObject::Update() {
    Vector3 at = gameObject().position();
    const Vector3 toTarget = targetPosition - at;
    const float distance = std::hypot(toTarget.x, toTarget.y, toTarget.z);
    const float step = FallSpeed * Time::deltaTime();
    // The last step snaps onto the target instead of passing it, and a zero distance is never
    // divided by. At 0.02 s a frame a step is 0.24, so a meteor 0.1 away lands exactly. A start 10
    // above and about 7.07 to the left is about 12.25 away, roughly one second of fall.
    at = distance <= step || distance == 0.0f ? targetPosition : at + toTarget * (step / distance);
    gameObject().SetPosition(at);
    if (isOnTargetPosition || at.y > targetPosition.y) return;
    // Update keeps running while the explosion plays; this makes the landing happen once per
    // launch.
    isOnTargetPosition = true;
    PlayExplosion();
    Attack();
}

void MeteorObject::PlayExplosion() {
    if (GameObject* falling = meteorSpineObject.Get()) falling->SetActive(false);
    if (GameObject* explosion = explosionSpineObject.Get()) {
        explosion->SetPosition(gameObject().position());
        explosion->SetActive(true);
    }
    if (SkeletonAnimator* animator = explosionSpineAnimation.Get()) {
        animator->SetAnimation(0, "meteo_crash", false);
        // A handler id of 0 or more means the completion is already hooked; a second hook would
        // run the reset twice.
        if (completeHandler < 0)
            completeHandler =
                animator->onComplete.Add([this](TrackEntry& entry) { HandleAnimationStateComplete(entry); });
    }
    StrikeSkill::CameraShake(ShakeIntensity, ShakeDuration);
    if (SoundManager* sound = SoundManager::instance.Get())
        sound->PlaySkillSound(skillListIndex, isPvpPlayer ? RivalVolume : PlayerVolume);
}

void MeteorObject::Attack() {
    const Vector3 at = gameObject().position();
    const float radius = circleCollider2D ? circleCollider2D->radius : 0.0f;
    for (Collider2D* collider : Physics2D::OverlapCircleAll({at.x, at.y}, radius, layermask)) {
        NewEnemy* enemy = collider->gameObject().GetComponent<NewEnemy>();
        if (!enemy) continue;
        // Must come before isCritical is read: the roll inside it sets that flag for this enemy.
        const double damage = GetTotalDamage();
        if (Meteor* owner = meteor.Get())
            owner->Strike(*enemy, damage, isCritical);
        else
            enemy->TakeDamage(damage, skillData.index, isCritical);
    }
}

const PlayerFrame* MeteorObject::ActingParty() const {
    if (isPvpPlayer) return PvpRivalPlayer::Instance();
    return Player::Instance();
}

double MeteorObject::GetTotalDamage() {
    const PlayerFrame* party = ActingParty();
    const Main_Character* main = party ? party->mainCharacter.Get() : nullptr;
    const double attack =
        (main ? main->TotalAttackDamage() : 0.0) + (party ? static_cast<double>(party->rageBuffValue) : 0.0);
    const double factor = GetDamageFactorValue();
    const double spread = Random::Range(0.8f, 1.3f);
    double damage = 0.0;
    if (IsCriticalAttack()) {
        const double critical = main ? main->TotalCriticalDamage() : 0.0f;
        damage = attack + attack * factor * 0.01 + attack * critical * 0.01 * spread;
    } else {
        damage = attack + attack * factor * 0.01 * spread;
    }
    return static_cast<double>(static_cast<int64_t>(RoundHalfEven(damage)));
}

bool MeteorObject::IsCriticalAttack() {
    const PlayerFrame* party = ActingParty();
    // A whole-number roll from 0 to 100: a chance of 0 still hits on a roll of 0.
    const int roll = Random::Range(0, 101);
    // A chance of 25 succeeds on rolls 0 to 25, which is 26 of the 101 values. Without a party no
    // hit is critical.
    isCritical = party && party->playerCriticalPercent >= static_cast<float>(roll);
    return isCritical;
}

// A percentage of the attack that grows with the skill level: base 200 with 5 per level at level 3
// gives 200 + 200 * 5 * 3 * 0.01 = 230. Without an owner the level counts as 0 and the base
// remains.
float MeteorObject::GetDamageFactorValue() {
    const Meteor* owner = meteor.Get();
    const double level = owner ? owner->SkillLevel() : 0;
    const double base = skillData.baseDamage;
    return static_cast<float>(RoundHalfEven(base + base * skillData.damagePerLevel * level * 0.01));
}

void MeteorObject::HandleAnimationStateComplete(const TrackEntry& entry) {
    if (entry.AnimationName() != "meteo_crash") return;
    InitializeObject();
}

void MeteorObject::InitializeObject() {
    if (SkeletonAnimator* falling = meteorSpineAnimation.Get()) falling->ClearTracks();
    if (SkeletonAnimator* explosion = explosionSpineAnimation.Get()) {
        explosion->ClearTracks();
        if (completeHandler >= 0) explosion->onComplete.Remove(completeHandler);
    }
    // Marks the completion as unhooked, so the next PlayExplosion adds it again.
    completeHandler = -1;
    timer = 0.0f;
    isOnTargetPosition = false;
    if (GameObject* falling = meteorSpineObject.Get()) falling->SetActive(false);
    if (GameObject* explosion = explosionSpineObject.Get()) explosion->SetActive(false);
    gameObject().SetActive(false);
    // Comes last, so the meteor is already hidden and reset when it enters the queue CreateMeteor
    // takes from. Without an owner it just stays hidden.
    if (Meteor* owner = meteor.Get()) owner->Enqueue(*this);
}

void MeteorObject::MoveObject(float speed) {
    const float distance = speed * Time::deltaTime();
    Vector3 at = gameObject().position();
    at.x -= distance;
    gameObject().SetPosition(at);
    // The target shifts by the same amount as the meteor, so the path and the time left to fall do
    // not change.
    targetPosition.x -= distance;
}
