#pragma once
#include <functional>

// Rewarded advertisements. Until the ad service is wired every advertisement counts as watched at once, which is
// what the game does when ads are removed.
class ADManager {
public:
    static inline std::function<void()> rewardAction;
    static inline int shown = 0;

    static bool IsRemoveAd() { return false; }
    // Runs and clears rewardAction.
    static void ShowAd(int adtype);
    // Stand-in until the waiting times between advertisements are built: counts the terms asked for.
    static inline int termsSet = 0;
    static inline int lastTermSeconds = 0;
    static void SetAdTerm(int /*adtype*/, int termSeconds) {
        ++termsSet;
        lastTermSeconds = termSeconds;
    }

    static void ResetForTests() {
        rewardAction = {};
        shown = 0;
        termsSet = 0;
        lastTermSeconds = 0;
    }
};
