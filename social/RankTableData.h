#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "backend/QuorRankType.h"
#include "social/RankData.h"

// A leaderboard type's records and how the player's score for it is made.
struct RankTableData {
    std::vector<RankData>* targetList = nullptr;
    RankData* targetMine = nullptr;

    // Power, the three mini-games and Sports.
    static const std::map<QuorRankType, RankTableData> dic;

    // The score and the extra text an upload sends for the type: the party's power, a mini-game's high score
    // through MakeScore, the PvP score; GetMorerInfo for these. Other types: 0 and an empty text.
    static void GetParam(QuorRankType type, int64_t& score, std::string& moreinfo);
    // The score's digits with ten digits of the server clock's tick count appended (its third to twelfth), so
    // the later of two equal scores ranks higher. Saturates at the 64-bit limits instead of overflowing.
    static int64_t MakeScore(int score);
    // The profile picture index (a puppy table index, or a special one of 10000 and above), "_", the user level.
    static std::string GetMorerInfo();
};
