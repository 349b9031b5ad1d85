#pragma once
#include "engine/core/Singletone.h"

// The mystery dungeon's battle panel: its level and counts, and the flag that stops the spawner.
class MysteryDungeonBattlePanel final : public Singletone<MysteryDungeonBattlePanel> {
public:
    static constexpr int STAGE_CLEAR_MONSTER_COUNT_CONDITION = 30;

    bool isEndMysteryDungeon = false;
    int stageLevel = 1;
    int totalMonsterCount = 0;
    int currentStageLevelMonsterCount = 0;
    int totalMysteryPieceCount = 0;
    int gameOverCount = 0;

    // Levels the next level jumps ahead of the monster that reached it; grows to 3.
    int jumpLevel = 1;
    float jumpDisplayTime = 0.0f;
    // Puppy rewards granted, one per multiple of 5 crossed; refreshes of the display.
    int puppyRewardCount = 0;
    int battlePanelUpdates = 0;

    void InitializeGameOver() { ++gameOverCount; }
    void UpdateBattlePanel() { ++battlePanelUpdates; }
    // The caller levels the mystery monsters when stageLevel changed.
    void UpdateStageLevel(int mysteryMonsterLevel) {
        const int next = mysteryMonsterLevel + jumpLevel;
        if (stageLevel >= next) return;
        currentStageLevelMonsterCount = 0;
        puppyRewardCount += next / 5 - stageLevel / 5;
        stageLevel = next;
        if (jumpLevel <= 2) ++jumpLevel;
        jumpDisplayTime = 3.0f;
    }
};
