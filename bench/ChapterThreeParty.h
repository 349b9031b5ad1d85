#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "data/Data.h"
#include "data/NewUserPuppyInfo.h"
#include "data/UserMateData.h"
#include "data/UserSkillData.h"

// The record of the table row index in list, made when the list has none yet.
template <typename Record>
Record& RecordOf(std::vector<Record>& list, int index) {
    auto found = std::find_if(list.begin(), list.end(), [index](const Record& r) { return r.index == index; });
    return found != list.end() ? *found : list.emplace_back();
}

// Onto the save in Data::pbData: a player at chapter 3 with the first three puppies and mates of the tables in the
// current preset, and the upgrades a player who reached chapter 3 would have bought, so the party holds its ground.
inline void ChapterThreeParty() {
    NewUserInfo& user = Data::pbData.newUserInfo;
    user.userChapter = 3;
    user.userStage = 1;
    user.bestChapter = 3;
    user.bestStage = 1;
    user.userLevel = 40;
    user.upgradeAttackDamage = 120;
    user.upgradeLife = 120;
    user.upgradeAttackSpeed = 20;
    user.upgradeCriticalDamage = 20;
    user.upgradeCriticalPercent = 20;
    for (int i = 0; i < 3; ++i) {
        RecordOf(Data::pbData.userPuppyInfoList, i) = NewUserPuppyInfo(i, 30, 0, 0, 0, std::vector<int32_t>{5, 5, 5});
        RecordOf(Data::pbData.userMateList, i) = UserMateData{i, 20, 0, 2, 0};
    }
    PartySlotInfo& preset = user.presetInfoList[static_cast<std::size_t>(user.currentPresetIndex)];
    preset.puppyIndexList = {0, 1, 2};
    preset.mateIndexList = {0, 1, 2};
}

// Fireball, flare, meteor, UFO beam and rage at level 10 in the five slots, which open by chapter 5; the party
// still plays chapter 3. The skills' table rows must have their records.
constexpr int EquippedSkills[] = {2, 106, 202, 400, 4};

inline void EquipFiveSkills() {
    NewUserInfo& user = Data::pbData.newUserInfo;
    user.bestChapter = 5;
    user.bestStage = 1;
    for (UserSkillData& record : Data::pbData.userSkillDataList) {
        if (std::find(std::begin(EquippedSkills), std::end(EquippedSkills), record.index) == std::end(EquippedSkills))
            continue;
        record.level = 10;
        record.isActivated = 1;
    }
    user.presetInfoList[static_cast<std::size_t>(user.currentPresetIndex)].skillIndexList =
        std::vector<int>(std::begin(EquippedSkills), std::end(EquippedSkills));
}
