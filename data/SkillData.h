#pragma once
#include <cstdint>
#include <string>

#include "data/EffectType.h"

// One row of the skill table. A skill's id is 100 × gradeIndex + its place within its grade, and the rows stand
// grade by grade, so the id also tells the row's list position.
struct SkillData {
    int32_t index = 0;
    std::string skillNameEng{};
    std::string skillNameKor{};
    std::string skillNameTw{};
    // The grade letters as the sheet writes them.
    std::string grade{};
    // Targets a strike may hit; the rage buff reads it as the cap of its percentage.
    int32_t maxTarget = 0;
    int32_t gradeIndex = 0;
    float duration = 0.0f;
    float delay = 0.0f;
    float cooldown = 0.0f;
    // Power in percent at level 0, and what each level adds.
    float baseDamage = 0.0f;
    float damagePerLevel = 0.0f;
    // Percent of total attack that owning the skill gives at level 0, and what each level adds.
    float retentionValue = 0.0f;
    float retentionPerLevel = 0.0f;
    // Format texts with numbered placeholders that each skill fills.
    std::string infoEng{};
    std::string infoKor{};
    std::string infoTw{};
    EffectType effectType = EffectType::None;

    const std::string& NameTranslate() const;
    const std::string& InfoTranslate() const;
    SkillData Clone() const { return *this; }
};
