#include "data/RandomPicker.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/Debug.h"
#include "engine/random/Random.h"

namespace {
std::string FloatText(float value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}
}  // namespace

RandomPicker::RandomPicker(const std::vector<Pair<int, float>>& list) : pair_list(list) {
    for (const auto& pair : list) totalWeight += pair.probability;
    std::stable_sort(pair_list.begin(), pair_list.end(),
                     [](const auto& a, const auto& b) { return a.probability < b.probability; });
}

int RandomPicker::GetRandomPickUp() const {
    return PickUpAt(Random::Range(0.0f, totalWeight));
}

int RandomPicker::PickUpAt(float r) const {
    float sum = 0;
    for (const auto& pair : pair_list) {
        // A pair without weight is never picked, also not by a draw of exactly 0.
        if (!(pair.probability > 0)) continue;
        sum += pair.probability;
        if (r <= sum) return pair.gradeIndex;
    }
    Debug::LogError("Random pick error : " + FloatText(sum));
    // Ascending by weight: the last pair is the heaviest.
    return pair_list.empty() ? -1 : pair_list.back().gradeIndex;
}
