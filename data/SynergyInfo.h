#pragma once
#include <vector>

// Personality synergy bonuses: one list per personality, one entry per row of the synergy table.
struct SynergyInfo {
    std::vector<float> activitySynergy;
    std::vector<float> honestSynergy;
    std::vector<float> wackySynergy;
};
