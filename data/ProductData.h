#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One shop product or package. The reward lists run in parallel: entry p of each describes reward p.
struct ProductData {
    int32_t index = 0;
    std::string productName;
    int32_t type = 0;
    // Products only: the card picture.
    int32_t spriteIdx = 0;
    std::vector<int32_t> rewardTypeList;
    // Packages only.
    std::vector<int32_t> rewardEquipmentTypeList;
    std::vector<int32_t> rewardIndexList;
    std::vector<int64_t> rewardValueList;
    // Products only: the gold amounts of a meat package.
    std::vector<int64_t> rewardBoneValueList;
    float price = 0;
    int32_t limit = 0;
    // Packages only: translation indexes of the information texts.
    int32_t summaryText = 0;
    int32_t infoText = 0;
    int32_t addInfoText = 0;

    // The reward codes joined by ",": each code, then "_" and its index entry when there is one, then for code 4
    // "_" and the next equipment type not yet taken ("1_0,4_1001_2,4_1002_0").
    std::string GetRewardTypeList() const;
    // The reward values in decimal, joined by ",".
    std::string GetRewardValueList() const;
};
