#pragma once
#include <cstddef>
#include <vector>

#include "data/ItemObjectInfo.h"
#include "engine/core/Singletone.h"

// The boss dungeon's battle panel. Until it is built it only counts what the fight hands it.
class BossDungeonBattlePanel final : public Singletone<BossDungeonBattlePanel> {
public:
    int initializeCount = 0;
    int battlePanelUpdates = 0;
    int itemListUpdates = 0;
    int gameOverCount = 0;
    std::size_t rewardItemCount = 0;

    void InitializePanel() { ++initializeCount; }
    void UpdateBattlePanel() { ++battlePanelUpdates; }
    void UpdateItemObjectList(const std::vector<ItemObjectInfo>& /*list*/) { ++itemListUpdates; }
    void GetItemReward(const std::vector<ItemObjectInfo>& list) { rewardItemCount = list.size(); }
    void InitializeGameOver() { ++gameOverCount; }
};
