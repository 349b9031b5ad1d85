#pragma once
#include <cstdint>
#include <map>

// The pass quests: a track's quest at a step, progress by quest type, and the state of each step.
class PassQuestFunction {
public:
    enum class PassQuestType { NONE = 0, MONSTER = 1, BOSS = 2, STAGE = 6 };
    enum class PassListState { NONE = 0, LOCK = 1, YET = 2, PENDING = 3, COMPLETE = 4 };
    struct PassQuestInfo {
        PassQuestType type = PassQuestType::NONE;
        int32_t goal = 0;
    };

    // Steps per pass track; a later step reads the last one.
    static constexpr int StepCount = 30;

    // No pass quest rows yet: every step's goal is out of reach.
    static PassQuestInfo GetPassQuestInfo(int /*index*/, int /*step*/) { return {PassQuestType::NONE, INT32_MAX}; }
    // Until the pass quests are built, progress is only counted here, by type; the save is not touched.
    static inline std::map<PassQuestType, int> progressAdded;
    static void AddProgress(PassQuestType questType, int value) { progressAdded[questType] += value; }

    // The state of step (1-based) of pass index in the save, the state list first padded with YET to StepCount.
    // A step below the pass's current step that is still YET has been reached: it becomes PENDING in the save.
    // The premium track reads LOCK until the premium pass is bought. A pass outside passSaveList throws
    // std::out_of_range.
    static PassListState GetFreeState(int index, int step);
    static PassListState GetPremiumState(int index, int step);
};
