#pragma once
#include <cstdint>

// The rankings' backend calls. Until they are built, only the own power rank record that the game start's fetch
// fills (GetMyRank); 0 while nothing was fetched, as for a white-listed player.
class RankBackendFunc {
public:
    static inline int32_t myPowerRank = 0;

    static void ResetForTests() { myPowerRank = 0; }
};
