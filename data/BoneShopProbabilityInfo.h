#pragma once
#include <cstdint>
#include <vector>

// The offer chances of the gold-bought shop, by product kind: each kind's overall chance, and per entry the item
// offered (a ticket count, a mini-game ticket kind or a grade), its weight within the kind and its price before
// the shop's random multiplier.
struct BoneShopProbabilityInfo {
    int32_t ticketProbability = 0;
    std::vector<int32_t> ticketProductList;
    std::vector<int32_t> ticketProbabilityList;
    std::vector<int64_t> ticketDefaultPriceList;

    int32_t rambleTicketProbability = 0;
    std::vector<int32_t> rambleTicketProductList;
    std::vector<int32_t> rambleTicketProbabilityList;
    std::vector<int64_t> rambleTicketDefaultPriceList;

    int32_t puppyProbability = 0;
    std::vector<int32_t> puppyProductList;
    std::vector<int32_t> puppyProbabilityList;
    std::vector<int64_t> puppyDefaultPriceList;

    int32_t mateProbability = 0;
    std::vector<int32_t> mateProductList;
    std::vector<int32_t> mateProbabilityList;
    std::vector<int64_t> mateDefaultPriceList;

    int32_t equipmentProbability = 0;
    std::vector<int32_t> equipmentProductList;
    std::vector<int32_t> equipmentProbabilityList;
    std::vector<int64_t> equipmentDefaultPriceList;

    int32_t skillProbability = 0;
    std::vector<int32_t> skillProductList;
    std::vector<int32_t> skillProbabilityList;
    std::vector<int64_t> skillDefaultPriceList;
};
