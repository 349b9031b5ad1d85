#pragma once
#include <cstdint>
#include <functional>

#include "shop/ADTYPE.h"

// Rewarded advertisements and their per-placement cooldowns, kept in the save on the server clock. Until the ad
// service is wired an advertisement that may be shown counts as watched at once.
class ADManager {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;

    static inline std::function<void()> rewardAction;
    static inline int shown = 0;

    // Advertisements removed for good, for a month or on trial.
    static bool IsRemoveAd();
    // The placement cools down: its end lies at or after the server time. Never while advertisements are removed.
    static bool IsAdTerm(ADTYPE adtype);
    // Whole seconds left of the placement's cooldown; 0 once it has ended.
    static int64_t GetAdTerm(ADTYPE adtype);
    // The cooldown ends termSeconds after the server time.
    static void SetAdTerm(ADTYPE adtype, int termSeconds);

    // With advertisements removed: grants at once, also during a cooldown. During a cooldown: the notice with the
    // seconds left, nothing granted. Otherwise the advertisement counts as watched and grants. A grant runs and
    // clears rewardAction and counts the watched-advertisement quests and mission.
    static void ShowAd(ADTYPE adtype);
    static void ShowAd(int adtype) { ShowAd(static_cast<ADTYPE>(adtype)); }

    // The reward in waiting and the count of advertisements shown; the terms live in the save.
    static void ResetForTests() {
        rewardAction = {};
        shown = 0;
    }

private:
    // The stored end of a placement's cooldown, added with 0 on first touch.
    static int64_t& TermEnd(ADTYPE adtype);
    static void Grant();
};
