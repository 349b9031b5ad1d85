/*
 * Holds the hero party's numbers as one plain record and names them for JSON. Visit hands each
 * field with its key to a visitor by reference, so the same list of keys can serve both writing
 * and reading. The lists are optional, which keeps an absent list apart from an empty one; code
 * that uses a list has to test for its presence first.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "data/EQUIPMENT_TYPE.h"

// The block of numbers another player's device rebuilds this player's hero party from for the PvP race. It travels
// inside the public profile. A new record has every number 0 and every list absent (null in the JSON).
struct PvpPlayerStatInfo {
    int32_t upgradeAttackDamage = 0;
    int32_t upgradeAttackDamagePlus = 0;
    int32_t userStatAttackDamage = 0;
    int32_t upgradeAttackSpeed = 0;
    int32_t upgradeCriticalDamage = 0;
    int32_t userStatCriticalDamage = 0;
    int32_t upgradeCriticalPercent = 0;
    int32_t upgradeLife = 0;
    int32_t upgradeLifePlus = 0;
    int32_t userStatLife = 0;
    int32_t userStatCooldown = 0;
    int32_t userStatMoveSpeed = 0;
    // Slot k: puppy id (-1 empty), its three stat values at 3k..3k+2.
    std::optional<std::vector<int32_t>> puppyIndexList;
    // Flat list with three values to a slot: slot 2 has its values at indexes 6, 7 and 8, so three
    // slots need nine entries.
    std::optional<std::vector<int32_t>> puppyStatusList;
    std::optional<std::vector<int32_t>> mateIndexList;
    std::optional<std::vector<int32_t>> mateRelationLevelList;
    float mateRetentionTotalAttackPerValue = 0;
    std::optional<std::vector<int32_t>> equipmentIndexList;
    // Holds the enum here, whereas the public profile's list of the same name holds plain int32_t
    // codes.
    std::optional<std::vector<EQUIPMENT_TYPE>> equipmentTypeList;
    std::optional<std::vector<int32_t>> equipmentLevelList;
    float equipmentRetentionTotalAttackPerValue = 0;
    // Skill slots 0 to 4: id (-1 empty) and level.
    std::optional<std::vector<int32_t>> skillIndexList;
    // Entry k is the level of the skill at entry k of skillIndexList, so the two lists have to
    // keep the same order.
    std::optional<std::vector<int32_t>> skillLevelList;
    float skillRetentionTotalAttackPerValue = 0;
    float collectionAttackPerValue = 0;
    float collectionHpPerValue = 0;
    float collectionAttackSpeedPerValue = 0;
    float collectionCriticalPercentPerValue = 0;
    float collectionCriticalDamagePerValue = 0;
    int32_t buffUpgrade = 0;

    // The texts are the JSON keys. A renamed key no longer matches profiles written under the old
    // one, and a field without a line here is neither written nor read. Names such as
    // puppyIndexList also occur in the enclosing public profile, but this block is nested under
    // playerStatInfo, so the keys do not collide.
    template <class V>
    void Visit(V& v) {
        v("upgradeAttackDamage", upgradeAttackDamage);
        v("upgradeAttackDamagePlus", upgradeAttackDamagePlus);
        v("userStatAttackDamage", userStatAttackDamage);
        v("upgradeAttackSpeed", upgradeAttackSpeed);
        v("upgradeCriticalDamage", upgradeCriticalDamage);
        v("userStatCriticalDamage", userStatCriticalDamage);
        v("upgradeCriticalPercent", upgradeCriticalPercent);
        v("upgradeLife", upgradeLife);
        v("upgradeLifePlus", upgradeLifePlus);
        v("userStatLife", userStatLife);
        v("userStatCooldown", userStatCooldown);
        v("userStatMoveSpeed", userStatMoveSpeed);
        v("puppyIndexList", puppyIndexList);
        v("puppyStatusList", puppyStatusList);
        v("mateIndexList", mateIndexList);
        v("mateRelationLevelList", mateRelationLevelList);
        v("mateRetentionTotalAttackPerValue", mateRetentionTotalAttackPerValue);
        v("equipmentIndexList", equipmentIndexList);
        v("equipmentTypeList", equipmentTypeList);
        v("equipmentLevelList", equipmentLevelList);
        v("equipmentRetentionTotalAttackPerValue", equipmentRetentionTotalAttackPerValue);
        v("skillIndexList", skillIndexList);
        v("skillLevelList", skillLevelList);
        v("skillRetentionTotalAttackPerValue", skillRetentionTotalAttackPerValue);
        v("collectionAttackPerValue", collectionAttackPerValue);
        v("collectionHpPerValue", collectionHpPerValue);
        v("collectionAttackSpeedPerValue", collectionAttackSpeedPerValue);
        v("collectionCriticalPercentPerValue", collectionCriticalPercentPerValue);
        v("collectionCriticalDamagePerValue", collectionCriticalDamagePerValue);
        v("buffUpgrade", buffUpgrade);
    }
};
