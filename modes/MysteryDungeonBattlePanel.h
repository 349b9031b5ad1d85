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

    void InitializeGameOver() { ++gameOverCount; }
    void UpdateBattlePanel() {}
};
