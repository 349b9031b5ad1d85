#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One row of the puppy table. A puppy's mate has the puppy's id; orderIndex is the row's 1-based place in the
// display order. The attack, critical damage and hp values are percentages on top of the party's base values;
// each stat point placed adds the matching per-level value.
struct NewPuppyInfo {
    int32_t index = 0;
    std::string nameKor;
    std::string nameEng;
    // The passive texts and types of the puppy in party slot 0, 1 and 2; a negative type shows no passive icon.
    std::vector<std::string> passiveInfoKorList;
    std::vector<std::string> passiveInfoEngList;
    std::vector<std::string> passiveInfoTwList;
    std::vector<int32_t> passiveTypeList;
    std::string grade;
    int32_t gradeIndex = 0;
    double attack = 0.0;
    double criticalDamage = 0.0;
    double hp = 0.0;
    // 0 Active, 1 Honest, 2 Wacky.
    int32_t personality = 0;
    int32_t mateIndex = 0;
    float attackPerLevel = 0.0f;
    float criticalDamagePerLevel = 0.0f;
    float hpPerLevel = 0.0f;
    std::string comment;
    std::string infoKor;
    std::string infoEng;
    int32_t orderIndex = 0;
    std::string nameTw;
    std::string infoTw;
    // The three per-level values again, in stat order: attack, critical damage, hp.
    std::vector<float> statPerLevelList;

    NewPuppyInfo() = default;
    // A row that carries only its id and display order.
    NewPuppyInfo(int32_t index, int32_t orderIndex) : index(index), orderIndex(orderIndex) {}

    const std::string& NameTranslate() const;
    const std::string& InfoTranslate() const;
    const std::vector<std::string>& PassiveInfoTranslate() const;
};
