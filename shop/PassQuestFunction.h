#pragma once
#include <cstdint>

// The pass quests: a track's quest at a step, and progress by quest type.
class PassQuestFunction {
public:
    enum class PassQuestType { NONE = 0, MONSTER = 1, BOSS = 2, STAGE = 6 };
    struct PassQuestInfo {
        PassQuestType type = PassQuestType::NONE;
        int32_t goal = 0;
    };

    // No pass quest rows yet: every step's goal is out of reach.
    static PassQuestInfo GetPassQuestInfo(int /*index*/, int /*step*/) { return {PassQuestType::NONE, INT32_MAX}; }
    static void AddProgress(PassQuestType /*questType*/, int /*value*/) {}
};
