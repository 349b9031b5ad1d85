/*
 * Writes a product's reward lists as comma-separated text.
 */
#include "data/ProductData.h"

std::string ProductData::GetRewardTypeList() const {
    std::string text;
    // Counts code 4 entries separately from p: with codes 1, 4, 4 the rewards at positions 1 and 2
    // take equipment types 0 and 1.
    std::size_t equipmentTaken = 0;
    for (std::size_t p = 0; p < rewardTypeList.size(); ++p) {
        if (p > 0) text += ',';
        text += std::to_string(rewardTypeList[p]);
        if (p < rewardIndexList.size()) text += '_' + std::to_string(rewardIndexList[p]);
        if (rewardTypeList[p] == 4 && equipmentTaken < rewardEquipmentTypeList.size())
            text += '_' + std::to_string(rewardEquipmentTypeList[equipmentTaken++]);
    }
    return text;
}

std::string ProductData::GetRewardValueList() const {
    std::string text;
    for (std::size_t p = 0; p < rewardValueList.size(); ++p) {
        // A comma precedes every entry but the first, so an empty list gives empty text.
        if (p > 0) text += ',';
        text += std::to_string(rewardValueList[p]);
    }
    return text;
}
