/*
 * Turns an ad placement value into text by using its number as an index into a fixed name table. A
 * number outside the table comes back as decimal text, so the lookup has a result for every int.
 */
#include "shop/ADTYPE.h"

#include <array>

namespace {
// The position in this table is the enum value, so both must change together: AlchemyShorten is 21
// and sits at index 21. Renaming an entry changes the key under which its cooldown is looked up in
// existing saves. With fewer than 32 initialisers the rest would be null pointers, from which no
// std::string can be built.
constexpr std::array<const char*, 32> Names = {"NONE",
                                               "SummonPuppy",
                                               "SummonMate",
                                               "SummonEquip",
                                               "SummonSkill",
                                               "BuffBone",
                                               "BuffPower",
                                               "BuffExp",
                                               "DroneX3",
                                               "DroneRetry",
                                               "DungeonGold",
                                               "DungeonBoss",
                                               "DungeonMystery",
                                               "DungeonMate",
                                               "DungeonGoldRetry",
                                               "DungeonBossRetry",
                                               "DungeonMysteryRetry",
                                               "DungeonMateRetry",
                                               "DungeonGoldNext",
                                               "MonthAttend",
                                               "GetMeat",
                                               "AlchemyShorten",
                                               "MiniGameTreasure",
                                               "MiniGameConcen",
                                               "MiniGameRecruit",
                                               "MiniGameSkill",
                                               "MiniGameTreasureSweep",
                                               "MiniGameConcenSweep",
                                               "MiniGameRecruitSweep",
                                               "MiniGameSkillSweep",
                                               "X2Speed",
                                               "MiniGameTreasureAddReward"};
}  // namespace

std::string ToString(ADTYPE type) {
    const int value = static_cast<int>(type);
    // Both bounds are checked before the cast to an unsigned index: 31 gives
    // "MiniGameTreasureAddReward", while 32 gives "32" and -1 gives "-1".
    if (value < 0 || value >= static_cast<int>(Names.size())) return std::to_string(value);
    return Names[static_cast<std::size_t>(value)];
}
