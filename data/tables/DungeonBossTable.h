#pragma once
#include <cstdint>

#include "data/tables/SheetTable.h"

// The tuning of the boss-dungeon boss, from the boss sheet's columns in this order; the defaults hold without
// the sheet.
struct DungeonBossTable {
    static constexpr const char* DungeonBossSheet = "XL1_014.DungeonBoss";

    int64_t baseAttackDamage = 100;
    // Critical chance in percent at the start of a phase.
    float baseCriticalRate = 15;
    // Extra damage of a critical strike in percent.
    float baseCriticalDamage = 50;
    float baseAttackSpeed = 1;
    // Basic attacks before a skill.
    int32_t skillActiveCount = 5;
    // Seconds between two hurt animations.
    float damageDelayCount = 3;
    float phasePer = 1;
    float bossExpPer = 0.001f;
    float bossGoldPer = 0.001f;
    // Fight length in seconds.
    float bossPlayTime = 30;

    // Every data row up to the first with an empty first cell overwrites all ten values, so the last one wins;
    // a sheet without data rows keeps the values. A bad cell throws a SheetError.
    void Read(const SheetTable& sheet);

    // The values the boss starts with: the defaults, overwritten by the sheet when the sheet store has it. A sheet
    // that cannot be read is logged and leaves the defaults.
    static DungeonBossTable Load();
};
