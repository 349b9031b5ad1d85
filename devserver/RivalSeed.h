#pragma once
#include <cstdint>
#include <string>

class Database;

// The players a new database starts with, so the PvP lobby has rivals to race: 30 accounts that cannot log in,
// each with a nickname, a public profile whose PvP stat record uses the game's table ids, and sports and power
// scores spread over the three score tiers. They run from a first-day player to a strong mid-game one in what
// wins a race, and their scores rise with it, so a new player's lobby offers the weakest twenty.
class RivalSeed {
public:
    static constexpr int Rivals = 30;

    // Rival k's account id, nickname, level and public profile text (0 the weakest, Rivals - 1 the strongest).
    static std::string Uuid(int k);
    static std::string Nickname(int k);
    static int Level(int k);
    // The PvP score rises with the rival's strength in a race.
    static int SportsScore(int k);
    static std::string ProfileText(int k);

    // Seeds only a database without users; false when a write failed.
    static bool SeedNew(Database& db, int64_t nowTicks);
};
