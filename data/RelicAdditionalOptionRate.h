#pragma once
#include <functional>
#include <map>

#include "data/RelicEnums.h"
#include "data/tables/SheetTable.h"

// The chance of each value tier of an additional option.
struct RelicAdditionalOptionRate {
    RelicOptionValueType type = RelicOptionValueType::Lowest;
    float successRate = 0;

    static inline std::map<RelicOptionValueType, float> data;

    static constexpr const char* Sheet = "XL1_061.RelicAdditionalOptionRate";

    static void ParseRelicAdditionalOptionRate(std::function<void()> Success);
    static void Read(const SheetTable& sheet);

    // Throws a RelicLookupError "No data found for type {0}" for a tier without a row.
    static float GetSuccessRate(RelicOptionValueType type);

    static void ResetForTests() { data.clear(); }
};
