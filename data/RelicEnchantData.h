#pragma once
#include <cstdint>
#include <functional>
#include <map>

#include "data/RelicEnums.h"
#include "data/tables/SheetTable.h"

// One enchant step of a relic grade: its chances, bonus and cost at a level.
struct RelicEnchantData {
    RelicGrade grade = RelicGrade::C;
    int32_t level = 0;
    float successRate = 0;
    float adiitionalRate = 0;
    float bonusStat = 0;
    float cost = 0;

    // grade -> level -> step; a later row of the same key replaces the earlier one.
    static inline std::map<RelicGrade, std::map<int32_t, RelicEnchantData>> data;

    static constexpr const char* Sheet = "XL1_058.RelicEnchant";

    // The start routine's step: reads the sheet, then runs Success; a bad sheet shows the network message instead.
    static void ParseRelicEnchant(std::function<void()> Success);
    static void Read(const SheetTable& sheet);

    // Each throws a RelicLookupError "No data found for grade {0} and level {1}" for a key without a row.
    static float GetSuccessRate(RelicGrade grade, int32_t level);
    static float GetAdditionalRate(RelicGrade grade, int32_t level);
    static float GetBonusStat(RelicGrade grade, int32_t level);
    static float GetCost(RelicGrade grade, int32_t level);

    static void ResetForTests() { data.clear(); }

private:
    static const RelicEnchantData& Find(RelicGrade grade, int32_t level);
};
