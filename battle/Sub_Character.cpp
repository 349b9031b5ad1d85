/*
 * Drives a sub puppy: Update chooses its animation each frame from its life, the attack mode and
 * whether the party runs, and ChangePuppy swaps the puppy and records it in the player's data. A
 * borrowed friend puppy has its own chain of values. ChangeFriendPuppy sets friendUnitIndex,
 * UpdateFriendUnitStatus derives the unit values from that table row, and UpdateFriendTotalStatus
 * turns them into totals, so they must be called in this order.
 */
#include "battle/Sub_Character.h"

#include <cmath>
#include <cstddef>

#include "battle/PlayerFrame.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/core/Debug.h"
#include "engine/random/Random.h"

void Sub_Character::Update() {
    SkeletonAnimator* animator = FindSkeleton();
    if (isAlive && attackMode) {
        // Only "run" is replaced, so an attack animation already playing is not cut short.
        if (GetAnimationName() == "run") PlayLoop("idle");
        PlayMate("idle", true);
        AttackProcess();
        return;
    }
    if (isAlive) {
        const PlayerFrame* party = TargetPlayer();
        if (!party || !party->IsRunable) return;
        const std::string name = GetAnimationName();
        // Once "run" plays, this test fails on later frames; otherwise the animation would restart
        // every frame and never get past its beginning.
        if (name == "idle" || name == "attack") {
            if (animator) animator->ClearTracks();
            PlayLoop("run");
            PlayMate("run", true);
        }
        return;
    }
    // The name test makes the death start only once, although Update keeps coming here while the
    // puppy is dead.
    if (GetAnimationName() == "death" || !animator) return;
    // A puppy changed since its last attack has no handlers yet; its death must still be heard.
    InstallHandlers();
    animator->SetAnimation(0, "death", false);
    PlayMate("death", false);
}

float Sub_Character::GetAttackDelay() {
    // A base delay of 2 seconds becomes 1.5 to 2.5. The factor is drawn anew on each call, so the
    // sub puppies do not strike in step.
    return Character::GetAttackDelay() * Random::Range(0.75f, 1.25f);
}

void Sub_Character::TakeDamage(double /*damage*/, GameObject* /*target*/, bool /*isCritical*/) {
    Debug::LogError("Sub_Character.TakeDamage: enemies strike only the main puppy");
}

void Sub_Character::ChangePuppy(int index) {
    if (index < 0) {
        unitIndex = index;
        unitAttackDamage = 0.0;
        unitCriticalDamage = 0.0;
        UnitLife = 0.0;
        gameObject().SetActive(false);
    } else {
        Character::ChangePuppy(index);
    }
    // A PvP player's puppies stop here, so a PvP battle does not overwrite the player's own party.
    if (isPvpPlayer) return;
    auto& user = Data::pbData.newUserInfo;
    const DBManager* db = DBManager::Instance();
    // The lists keep puppy ids while index is a unit index, hence the reverse conversion; any
    // negative index is stored as -1.
    const int id = index < 0 ? -1 : (db ? db->GetReverseConvertUnitIndex(index) : index);
    // Entry 0 belongs to the main puppy, so subIndex 0 writes entry 1. A slot beyond the end of a
    // list is skipped and the list does not grow.
    const auto slot = static_cast<std::size_t>(subIndex + 1);
    if (user.currentPresetIndex >= 0 &&
        static_cast<std::size_t>(user.currentPresetIndex) < user.presetInfoList.size()) {
        auto& list = user.presetInfoList[static_cast<std::size_t>(user.currentPresetIndex)].puppyIndexList;
        if (slot < list.size()) list[slot] = id;
    }
    if (slot < user.supportPuppyIndexList.size()) user.supportPuppyIndexList[slot] = id;
}

void Sub_Character::UpdateFriendUnitStatus(const std::vector<int32_t>& puppyStatusList) {
    const DBManager* db = DBManager::Instance();
    if (friendUnitIndex < 0 || !db || static_cast<std::size_t>(friendUnitIndex) >= db->puppyInfoList.size()) {
        friendUnitAttackDamage = 0.0;
        friendUnitCriticalDamage = 0.0f;
        friendUnitLife = 0.0f;
        return;
    }
    const NewPuppyInfo& row = db->puppyInfoList[static_cast<std::size_t>(friendUnitIndex)];
    // A status list that is too short counts as zero points, which leaves the row's base value.
    auto point = [&puppyStatusList](std::size_t k) {
        return k < puppyStatusList.size() ? static_cast<double>(puppyStatusList[k]) : 0.0;
    };
    // Points add a percentage to the base, and the fraction is dropped: attack 200 with 5 per
    // level and 10 points gives 200 * (0.5 + 1) = 300. Entries 0, 1 and 2 of the list are attack,
    // critical damage and life.
    friendUnitAttackDamage = std::trunc(row.attack * (row.attackPerLevel * point(0) * 0.01 + 1.0));
    friendUnitCriticalDamage =
        static_cast<float>(std::trunc(row.criticalDamage * (row.criticalDamagePerLevel * point(1) * 0.01 + 1.0)));
    friendUnitLife = static_cast<float>(std::trunc(row.hp * (row.hpPerLevel * point(2) * 0.01 + 1.0)));
}

void Sub_Character::ChangeFriendPuppy(int index) {
    if (index < 0) {
        gameObject().SetActive(false);
        return;
    }
    friendUnitIndex = index;
    gameObject().SetActive(true);
    if (SkeletonAnimator* animator = FindSkeleton()) {
        animator->SetSkeletonData("puppy");
        animator->skin = "default";
        animator->ClearTracks();
        // The rebuilt state dropped the handlers; put them back so the borrowed puppy fires its missiles.
        isInitializeHandler = false;
        InstallHandlers();
        PlayLoop("idle");
    }
}

void Sub_Character::UpdateFriendTotalStatus(float attackDamageRate, float criticalDamageRate, float totalBaseAttack,
                                            float totalBaseCriticalDamage) {
    if (friendUnitIndex == -1) {
        friendTotalAttackDamage = 0.0;
        friendTotalCriticalDamage = 0.0f;
        return;
    }
    // The base is widened first so the products are computed in double.
    const double base = totalBaseAttack;
    const double baseCritical = totalBaseCriticalDamage;
    // The friend's unit value works as a percentage on top of the base: unit 300, base 1000 and
    // rate 1.5 give (3000 + 1000) * 1.5 = 6000.
    friendTotalAttackDamage = (friendUnitAttackDamage * base * 0.01 + base) * static_cast<double>(attackDamageRate);
    friendTotalCriticalDamage =
        static_cast<float>((static_cast<double>(friendUnitCriticalDamage) * baseCritical * 0.01 + baseCritical) *
                           static_cast<double>(criticalDamageRate));
}
