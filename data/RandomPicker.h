#pragma once
#include <vector>

#include "data/Pair.h"

// Weighted pick of a grade. Weights are relative: they need not sum to 1 or 100.
class RandomPicker {
public:
    // Own copies of the pairs, ascending by weight; equal weights keep their given order.
    std::vector<Pair<int, float>> pair_list;
    // The sum of the weights in the given order.
    float totalWeight = 0;

    // The given list is neither changed nor kept.
    explicit RandomPicker(const std::vector<Pair<int, float>>& list);

    // Draws r from [0, totalWeight], both ends included, and returns PickUpAt(r).
    int GetRandomPickUp() const;
    // The grade of the first pair of positive weight whose running weight sum reaches r. When none does (float
    // sums in another order than totalWeight's at the very top) the heaviest pair's grade, logged; -1 only for a
    // list without pairs.
    int PickUpAt(float r) const;
};
