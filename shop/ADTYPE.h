#pragma once
#include <string>

// The placements of rewarded advertisements.
enum class ADTYPE : int {
    NONE = 0,
    SummonPuppy = 1,
    SummonMate = 2,
    SummonEquip = 3,
    SummonSkill = 4,
    BuffBone = 5,
    BuffPower = 6,
    BuffExp = 7,
    DroneX3 = 8,
    DroneRetry = 9,
    DungeonGold = 10,
    DungeonBoss = 11,
    DungeonMystery = 12,
    DungeonMate = 13,
    DungeonGoldRetry = 14,
    DungeonBossRetry = 15,
    DungeonMysteryRetry = 16,
    DungeonMateRetry = 17,
    DungeonGoldNext = 18,
    MonthAttend = 19,
    GetMeat = 20,
    AlchemyShorten = 21,
    MiniGameTreasure = 22,
    MiniGameConcen = 23,
    MiniGameRecruit = 24,
    MiniGameSkill = 25,
    MiniGameTreasureSweep = 26,
    MiniGameConcenSweep = 27,
    MiniGameRecruitSweep = 28,
    MiniGameSkillSweep = 29,
    X2Speed = 30,
    MiniGameTreasureAddReward = 31,
};

// The member's name, the key of its cooldown in the save; the number as text for a value without a member.
std::string ToString(ADTYPE type);
