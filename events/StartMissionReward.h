#pragma once
#include <optional>
#include <string>

#include "data/ItemLogData.h"
#include "data/ItemObjectInfo.h"
#include "data/StartMissionInfo.h"

// The reward codes a day mission pays, in one table: 0 bones, 1 meat, 6 summon tickets, 8 dungeon tickets and 10
// the walk's digs and the mini-game tickets (by reward index). Any other code, or an index the code does not know,
// pays nothing.
class StartMissionReward {
public:
    struct Pay {
        bool paid = false;
        // The reward pop-up's entry.
        ItemObjectInfo shown;
        // None for a kind the item log does not know (mate summon tickets, other dungeons).
        std::optional<ItemLogData> log;
    };

    // Adds the mission's reward to the save record; logs nothing itself.
    static Pay Grant(const StartMissionInfo& mission);
    // The picture of the mission's reward.
    static std::string Sprite(const StartMissionInfo& mission);
};
