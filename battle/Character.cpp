/*
 * Drives one puppy's fight from scan to shot. AttackProcess finds the nearest enemy and starts the
 * attack animation; the shot leaves later, when the animation's "effect" event reaches
 * FireMissile, which aims at the target kept in currentEnemy. Stats are built in two passes that
 * must run in order: UpdateUnitStatus computes the puppy's own values, then UpdateTotalStatus
 * combines them with the base values passed in. Both sides of a PvP fight share this code, with
 * isPvpPlayer and ownerParty selecting layers, party, stat values and skill manager.
 */
#include "battle/Character.h"

#include <cmath>

#include "battle/GameManager.h"
#include "battle/Mate.h"
#include "battle/ObjectpoolManager.h"
#include "battle/Player.h"
#include "battle/Player_missile.h"
#include "battle/StageChanger.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/random/Random.h"
#include "modes/PvpManager.h"
#include "modes/PvpRivalPlayer.h"
#include "skills/SkillManager.h"

namespace {
constexpr float kFarAway = 100.0f;
constexpr float kScanGrowth = 0.5f;
constexpr float kShotRise = 0.2f;
constexpr float kShakeSeconds = 0.1f;
constexpr float kShakeReach = 0.4f;
constexpr float kShakeLimit = 0.8f;

float Distance3(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}
}  // namespace

void Character::Awake() {
    FindSkeleton();
    InstallHandlers();
}

SkeletonAnimator* Character::FindSkeleton() {
    if (!skeleton && gameObject().childCount() > 0) {
        skeleton = gameObject().GetChild(0)->GetComponent<SkeletonAnimator>();
    }
    return skeleton.Get();
}

void Character::InstallHandlers() {
    SkeletonAnimator* animator = FindSkeleton();
    if (isInitializeHandler || !animator) return;
    animator->onStart.Add([this](TrackEntry& entry) { OnAnimationStart(entry); });
    animator->onEvent.Add([this](TrackEntry& entry, const AnimationEvent& e) { SpineAnimationHandleEvent(entry, e); });
    animator->onComplete.Add([this](TrackEntry& entry) { SpineAnimationHandleComplete(entry); });
    isInitializeHandler = true;
}

void Character::OnAnimationStart(TrackEntry& entry) {
    entry.timeScale = 1.0f;
    if (entry.AnimationName() == "attack") {
        // Each side's puppies swing at their own party's pace: the PvP rival's at the rival's.
        const PlayerFrame* party = TargetPlayer();
        // Speeds of 1 or less leave the swing at normal pace, so the animation is only ever
        // quickened here.
        if (party && party->playerAttackSpeed > 1.0f) entry.timeScale = party->playerAttackSpeed;
    } else if (entry.AnimationName() == "death") {
        // The slowdown applies only while bottom menu 0 is active; the completion handler sets the
        // speed back to 1.
        StageChanger::SetGameSpeed(StageChanger::ActiveBottomMenu() == 0 ? 0.5f : 1.0f);
    }
}

PlayerFrame* Character::TargetPlayer() const {
    if (PlayerFrame* party = ownerParty.Get()) return party;
    return Player::Instance();
}

float Character::GetAttackDelay() {
    const PlayerFrame* party = TargetPlayer();
    // A party delay of 2 s at rate 1.25 gives 1.6 s. The rate is a divisor and must stay above
    // zero.
    return party ? party->attackDelay / attackSpeedRate : 0.0f;
}

// The result tells whether an enemy is in reach, not whether an attack began. Call it once per
// frame, because each call adds one frame's time to the delay.
bool Character::AttackProcess() {
    const Vector3 here = gameObject().position();
    // With the default range of 2.5 an enemy's collider must touch a circle of 2.5 to be found,
    // but one of 3.0 once attackMode is on.
    const float radius = attackRange + (attackMode ? kScanGrowth : 0.0f);
    const int mask = isPvpPlayer ? LayerMask::GetMask("PvpRivalTarget") : LayerMask::GetMask("Monster", "Boss");
    const std::vector<Collider2D*> found = Physics2D::OverlapCircleAll(Vector2{here.x, here.y}, radius, mask);
    if (found.empty()) return false;
    if (currentAttackDelay < nextAttackDelay) {
        currentAttackDelay += Time::deltaTime();
        return true;
    }
    // This test follows the timer, so the delay runs on while the puppy is held back and it can
    // strike at once when released.
    if (!isAttackable || isNeutralization) return true;
    Collider2D* chosen = nullptr;
    // Doubles as a cut-off: a collider whose object is 100 or more units away is not chosen.
    float best = kFarAway;
    for (Collider2D* collider : found) {
        const float distance = Distance3(here, collider->gameObject().position());
        if (distance < best) {
            best = distance;
            chosen = collider;
        }
    }
    if (!chosen) return true;
    currentAttackDelay = 0.0f;
    // The delay is fixed when the attack starts, so a later change of attack speed counts from the
    // following attack.
    nextAttackDelay = GetAttackDelay();
    currentEnemy = &chosen->gameObject();
    // LoadPuppySkeleton clears the handler flag, so the handlers are put back here before the
    // attack plays; without them its "effect" event would fire no missile.
    InstallHandlers();
    // The swing plays once on track 1, over the loop on track 0.
    if (SkeletonAnimator* animator = FindSkeleton()) animator->SetAnimation(1, "attack", false);
    return true;
}

bool Character::IsCriticalAttack() {
    const PlayerFrame* party = TargetPlayer();
    const float percent = party ? party->playerCriticalPercent : 0.0f;
    // A percent of 25 becomes 250000 against a roll up to 1000000, a chance of one in four. Zero
    // can't win, since the comparison is strict.
    isCritical = percent * 10000.0f > Random::Range(0.0f, 1000000.0f);
    return isCritical;
}

int64_t Character::GetTotalDamage() {
    const double r = Random::Range(0.9f, 1.0f);
    const PlayerFrame* party = Player::Instance();
    double a = totalAttackDamage + 6.0 + static_cast<double>(party ? party->rageBuffValue : 0);
    if (IsCriticalAttack()) {
        // The roll scales only the critical bonus, not the base. With a = 100, critical damage 50
        // and r = 0.9 this gives 145, where a normal hit gives 90.
        a = a + a * static_cast<double>(totalCriticalDamage) * 0.01 * r;
    } else {
        a = a * r;
    }
    return static_cast<int64_t>(std::nearbyint(a));
}

void Character::FireMissile(bool bonus, float damageRatio) {
    GameObject* enemy = currentEnemy.Get();
    ObjectpoolManager* pools = ObjectpoolManager::Instance();
    // Checked before a missile is taken, so a target that vanished during the swing costs the pool
    // nothing.
    if (!enemy || !pools) return;
    Player_missile* missile = pools->Get_missile().GetComponent<Player_missile>();
    if (!missile) return;
    missile->unitSlotIndex = GetSlotIndex();
    missile->damageRatio = damageRatio;
    missile->isBonus = bonus;
    missile->isPvpPlayer = isPvpPlayer;
    missile->ownerParty = TargetPlayer();
    missile->angle = 0.0f;
    missile->gameObject().SetPosition(gameObject().position() + Vector3{0.0f, kShotRise, 0.0f});
    // The enemy's position is copied at this moment; its later movement doesn't change this value.
    missile->targetPosition = enemy->position();
    // Activation comes last so that anything running on enable finds the fields already filled.
    missile->gameObject().SetActive(true);
}

void Character::SpineAnimationHandleEvent(TrackEntry& /*trackEntry*/, const AnimationEvent& e) {
    if (e.name == "effect") FireMissile(false, 1.0f);
}

void Character::SpineAnimationHandleComplete(TrackEntry& trackEntry) {
    SkeletonAnimator* animator = FindSkeleton();
    if (!animator) return;
    const std::string& name = trackEntry.AnimationName();
    if (name == "attack") {
        animator->SetEmptyAnimation(1);
        animator->SetEmptyAnimation(0);
        PlayLoop("idle");
    } else if (name == "damage") {
        animator->SetEmptyAnimation(0);
        PlayLoop("idle");
    } else if (name == "death") {
        StageChanger::SetGameSpeed(1.0f);
    }
}

// The base reaction is visual only: the damage is ignored and UnitLife stays as it is.
void Character::TakeDamage(double /*damage*/, GameObject* /*target*/, bool /*isCritical*/) {
    StartHitShake();
}

void Character::StartHitShake() {
    // A new hit restarts the 0.1 s instead of running a second shake beside the first.
    StopHitShake();
    if (gameObject().activeInHierarchy()) shakeRoutine = StartCoroutine(HitShake());
}

void Character::StopHitShake() {
    StopCoroutine(shakeRoutine);
    shakeRoutine = {};
    // A stopped routine never reaches its own closing reset, so the child is put back to the
    // origin here.
    if (SkeletonAnimator* animator = FindSkeleton()) animator->gameObject().SetLocalPosition(Vector3{});
}

Routine Character::HitShake() {
    float left = kShakeSeconds;
    while (left > 0.0f) {
        if (GameManager* manager = GameManager::Instance()) manager->MoveObjects(-0.5f);
        if (SkeletonAnimator* animator = FindSkeleton()) {
            Vector3 local = animator->gameObject().localPosition();
            local.x = Random::InsideUnitCircle().x * kShakeReach;
            local.z = 0.0f;
            // The jitter sets x to at most 0.4 either way, so the limit of 0.8 can be reached only
            // through a y offset that came from elsewhere.
            if (std::sqrt(local.x * local.x + local.y * local.y) >= kShakeLimit) local = Vector3{};
            animator->gameObject().SetLocalPosition(local);
        }
        left -= Time::unscaledDeltaTime();
        if (GameManager::pauseClaim) {
            RoutineWait paused = WaitWhile([] { return GameManager::pauseClaim; });
            co_await paused;
        } else {
            co_await NextFrame();
        }
    }
    if (SkeletonAnimator* animator = FindSkeleton()) animator->gameObject().SetLocalPosition(Vector3{});
}

void Character::Initialize() {
    isAlive = true;
    // Far above a usual delay, so the first enemy in reach is attacked without waiting.
    currentAttackDelay = 9999.0f;
    PlayLoop("idle");
}

void Character::PlayLoop(const char* name) {
    SkeletonAnimator* animator = FindSkeleton();
    if (animator && animator->skeletonData() && animator->skeletonData()->FindAnimation(name)) {
        animator->SetAnimation(0, name, true);
    }
}

void Character::PlayMate(const char* name, bool loop) {
    PlayerFrame* party = TargetPlayer();
    const int slot = GetSlotIndex();
    if (!party || slot < 0 || slot > 2) return;
    if (Mate* mate = party->mateArray[static_cast<std::size_t>(slot)].Get()) mate->SetMateSpineAnimation(name, loop);
}

void Character::LoadPuppySkeleton() {
    SkeletonAnimator* animator = FindSkeleton();
    if (!animator) return;
    animator->SetSkeletonData("puppy");
    animator->skin = "default";
    // Tracks of the previous skeleton are dropped before the idle loop is set on the new one.
    animator->ClearTracks();
    isInitializeHandler = false;
    PlayLoop("idle");
}

void Character::ChangePuppy(int index) {
    // The index must be set first, because UpdateUnitStatus looks up the puppy by it. The totals
    // keep their old values until UpdateTotalStatus runs.
    unitIndex = index;
    UpdateUnitStatus();
    gameObject().SetActive(true);
    LoadPuppySkeleton();
}

void Character::StopRunning() {
    SkeletonAnimator* animator = FindSkeleton();
    if (!animator) return;
    // Only track 0 is cleared, so an attack on track 1 plays on.
    animator->ClearTrack(0);
    PlayLoop("idle");
}

// Being const, it reads the cached skeleton without searching for it, and returns an empty string
// while none is cached.
std::string Character::GetAnimationName() const {
    const SkeletonAnimator* animator = skeleton.Get();
    return animator ? animator->CurrentAnimationName(0) : std::string();
}

SkillManager* Character::TargetSkillManager() const {
    if (isPvpPlayer) {
        PvpManager* pvp = PvpManager::inst();
        return pvp ? pvp->skillManager.Get() : nullptr;
    }
    GameManager* manager = GameManager::Instance();
    return manager ? manager->skillManager.Get() : nullptr;
}

void Character::UpdateUnitStatus() {
    const DBManager* db = DBManager::Instance();
    const auto& records = Data::pbData.userPuppyInfoList;
    // The rival's puppies take their stat values from the rival's record, never from the local save.
    const PvpRivalPlayer* rival = isPvpPlayer ? PvpRivalPlayer::Instance() : nullptr;
    // A rival's puppy needs only a valid table row; the length of the local records matters just
    // for the player's own. A failed check zeroes the stats, so no values of an earlier puppy
    // linger.
    if (unitIndex < 0 || !db || static_cast<std::size_t>(unitIndex) >= db->puppyInfoList.size() ||
        (!rival && static_cast<std::size_t>(unitIndex) >= records.size())) {
        unitAttackDamage = 0.0;
        unitCriticalDamage = 0.0;
        UnitLife = 0.0;
        return;
    }
    const NewPuppyInfo& row = db->puppyInfoList[static_cast<std::size_t>(unitIndex)];
    const std::vector<int32_t> p =
        rival ? rival->SlotStatValues(GetSlotIndex()) : records[static_cast<std::size_t>(unitIndex)].statValueList;
    // A stat missing from a short list counts as 0 points and leaves the table's base value. An
    // attack of 10 with 2 per level and 3 points gives 16.
    auto point = [&p](std::size_t k) { return k < p.size() ? static_cast<float>(p[k]) : 0.0f; };
    unitAttackDamage = row.attack + static_cast<double>(row.attackPerLevel * point(0));
    unitCriticalDamage = row.criticalDamage + static_cast<double>(row.criticalDamagePerLevel * point(1));
    UnitLife = row.hp + static_cast<double>(row.hpPerLevel * point(2));
}

void Character::UpdateTotalStatus(float attackDamageRate, float criticalDamageRate, float totalBaseAttack,
                                  float totalBaseCriticalDamage) {
    if (unitIndex == -1) {
        totalAttackDamage = 0.0;
        totalCriticalDamage = 0.0f;
        return;
    }
    // Starting again from 1 keeps the rates of SetAttackSpeedAfterUpdate from piling up over
    // repeated passes; such rates must be applied after this method, as must those of
    // SetAttackDamageAfterUpdate.
    attackSpeedRate = 1.0f;
    const double base = totalBaseAttack;
    const double baseCritical = totalBaseCriticalDamage;
    // The unit's attack acts as a percentage on top of the base: 20 with a base of 100 and a rate
    // of 1.5 gives (20 + 100) * 1.5 = 180.
    totalAttackDamage = (unitAttackDamage * base * 0.01 + base) * static_cast<double>(attackDamageRate);
    totalCriticalDamage = static_cast<float>((unitCriticalDamage * baseCritical * 0.01 + baseCritical) *
                                             static_cast<double>(criticalDamageRate));
}
