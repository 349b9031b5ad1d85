#pragma once
#include <cstdint>
#include <functional>
#include <map>

#include "data/RelicEnums.h"
#include "data/tables/SheetTable.h"

// The additional option's value by level and value tier.
struct RelicAddtionalData {
    int32_t level = 0;
    RelicOptionValueType valueType = RelicOptionValueType::Lowest;
    float value = 0;

    // level -> tier -> value; a tier whose column the sheet lacks has no entry.
    static inline std::map<int32_t, std::map<RelicOptionValueType, float>> data;

    static constexpr const char* Sheet = "XL1_060.RelicAdditionalOption";
    static constexpr int32_t FirstLevel = 21;

    static void ParseRelicAddtionalData(std::function<void()> Success);
    static void Read(const SheetTable& sheet);

    // Throws a RelicLookupError "Level must be 21 or higher." below level 21, whatever the sheet holds, and
    // "No data found for level {0} and valueType {1}" for a key without a value.
    static float GetValue(int32_t level, RelicOptionValueType valueType);

    static void ResetForTests() { data.clear(); }
};
