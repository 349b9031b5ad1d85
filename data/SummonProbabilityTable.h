#pragma once
#include <cstdint>
#include <vector>

// The grade chances and candidate ids of one summon level: five parallel entries, one per grade row.
struct SummonProbabilityTable {
    std::vector<int32_t> levelList{};
    std::vector<int32_t> gradeIndexList{};
    // The weight of each grade, a percentage.
    std::vector<float> probabilityList{};
    // The table ids a pull of each grade may give.
    std::vector<std::vector<int32_t>> indexDoubleList{};
};
