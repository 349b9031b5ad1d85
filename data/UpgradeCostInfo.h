#pragma once
#include <cstdint>
#include <vector>

// Maximum levels, level intervals and cost brackets of the gold upgrades (ad attack, crd critical damage, life,
// as attack speed, crp critical chance; the plus pair is the second attack and life upgrade). Bracket k of an
// upgrade ends at its boundary k + 1 and costs with multiple k; the lists may differ in length.
struct UpgradeCostInfo {
    int32_t adMaxLevel = 0;
    int32_t crdMaxLevel = 0;
    int32_t lifeMaxLevel = 0;
    int32_t asMaxLevel = 0;
    int32_t crpMaxLevel = 0;
    float adInterval = 0;
    float crdInterval = 0;
    float lifeInterval = 0;
    float asInterval = 0;
    float crpInterval = 0;
    int32_t adPlusMaxLevel = 0;
    int32_t lifePlusMaxLevel = 0;
    float adPlusInterval = 0;
    float lifePlusInterval = 0;
    std::vector<int32_t> adCostMultiple;
    std::vector<int32_t> crdCostMultiple;
    std::vector<int32_t> lifeCostMultiple;
    std::vector<int32_t> asCostMultiple;
    std::vector<int32_t> crpCostMultiple;
    std::vector<int32_t> adCostBoundary;
    std::vector<int32_t> crdCostBoundary;
    std::vector<int32_t> lifeCostBoundary;
    std::vector<int32_t> asCostBoundary;
    std::vector<int32_t> crpCostBoundary;
};
