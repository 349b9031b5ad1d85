#pragma once
#include <cstdint>
#include <vector>

// Monster strength of one chapter: row k of the list belongs to chapter k + 1, and stageRate holds one entry per
// stage of the chapter.
struct MonsterStatInfo {
    float chapterRate = 0;
    std::vector<float> stageRate;
    float attackDamageBase = 0;
    float bossAttackDamageRate = 0;
    float bossLifeRate = 0;

    static constexpr int32_t baseC = 4;
    static constexpr int32_t baseB = 18;
    static constexpr int32_t baseA = 28;
    static constexpr int32_t baseS = 45;

    // Every chapter row read so far; the reader appends and never clears.
    static std::vector<MonsterStatInfo> list;

    static void ResetForTests();
};
