#pragma once

// The subscription's welcome reward. A stand-in until the subscription pop-up is built: it counts the grants and
// changes nothing of the save.
class PuppyClubPopup {
public:
    static inline int getRewardCalls = 0;

    static void GetReward() { ++getRewardCalls; }

    static void ResetForTests() { getRewardCalls = 0; }
};
