#pragma once
#include <cstdint>

class Database;

// The players a new database starts with, so the PvP lobby has rivals to race: 30 accounts that cannot log in,
// each with a nickname, a public profile whose PvP stat record uses the game's table ids, and sports and power
// scores spread over the three score tiers.
class RivalSeed {
public:
    static constexpr int Rivals = 30;

    // Seeds only a database without users; false when a write failed.
    static bool SeedNew(Database& db, int64_t nowTicks);
};
