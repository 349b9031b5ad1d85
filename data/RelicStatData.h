#pragma once
#include <functional>
#include <map>

#include "data/RelicEnums.h"
#include "data/tables/SheetTable.h"

// The value of one relic option at a grade, for the relic's own option or an additional one.
struct RelicStatData {
    RelicStatType type = RelicStatType::Origin;
    RelicGrade grade = RelicGrade::C;
    RelicOptionType optionType = RelicOptionType::Attack;
    float value = 0;

    // type -> grade -> option -> record; a later row of the same key replaces the earlier one.
    static inline std::map<RelicStatType, std::map<RelicGrade, std::map<RelicOptionType, RelicStatData>>> data;

    static constexpr const char* Sheet = "XL1_059.RelicStat";

    static void ParseRelicStatData(std::function<void()> Success);
    static void Read(const SheetTable& sheet);

    // Throws a RelicLookupError "No data found for type {0}, grade {1} and optionType {2}" for a key without a row.
    static float GetValue(RelicStatType type, RelicGrade grade, RelicOptionType optionType);

    static void ResetForTests() { data.clear(); }
};
