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
};
