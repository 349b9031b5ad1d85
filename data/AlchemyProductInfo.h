#pragma once
#include <cstdint>
#include <vector>

// One alchemy slot's recipe: its duration, the possible results (kind, id, amount and chance of each, by
// position), the puppies that work faster in it and the progress at which the slot opens.
struct AlchemyProductInfo {
    int32_t totalMinute = 0;
    std::vector<int32_t> itemTypeList;
    std::vector<int32_t> itemIndex;
    std::vector<int32_t> itemValue;
    std::vector<float> itemProbability;
    std::vector<int32_t> timeBonusList_A;
    std::vector<int32_t> timeBonusList_B;
    std::vector<int32_t> timeBonusList_C;
    int32_t openChapter = 0;
    int32_t openStage = 0;
};
