#pragma once
#include <cstdint>
#include <vector>

// The saved state of one pass: premium bought, the current step (1-based) and per-step states and progress.
struct PassQuestSaveData {
    bool isPremium = false;
    int32_t nowStep = 1;
    std::vector<int32_t> premiumState;
    std::vector<int32_t> freeState;
    std::vector<int32_t> progress;

    template <class V>
    void Visit(V& v) {
        v("isPremium", isPremium);
        v("nowStep", nowStep);
        v("premiumState", premiumState);
        v("freeState", freeState);
        v("progress", progress);
    }
};
