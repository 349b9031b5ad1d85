#pragma once
#include <cstdint>
#include <string>

#include "backend/QuorRankType.h"
#include "backend/QuorServer.h"

// The leaderboard calls: upload the player's score, fetch his own entry, fetch a range of ranks. Each is a form
// post of QuorServer that is dropped while its path is in flight; either callback may be empty.
class QuorServerRank {
public:
    using Callback = QuorServer::Callback;

    static inline const std::string rankadd = "/api/rank/add";
    static inline const std::string rankgetmine = "/api/rank/getmine";
    static inline const std::string rankgetlist = "/api/rank/getlist";

    // The score goes out as its exact decimal digits.
    static void RankAdd(QuorRankType ranktype, int64_t score, const std::string& moreinfo, Callback Success = {},
                        Callback Fail = {});
    static void RankGetMine(QuorRankType ranktype, Callback Success = {}, Callback Fail = {});
    // Ranks start to end, both counted from 1.
    static void RankGetList(QuorRankType ranktype, int start, int end, Callback Success = {}, Callback Fail = {});

    // The collection name of a type; "none" for any value outside Stage to Sports.
    static std::string ConvertRankType(int type);
    static std::string ConvertRankType(QuorRankType type) { return ConvertRankType(static_cast<int>(type)); }
    // The type of a collection name; None for any other text.
    static QuorRankType ConvertRankType(const std::string& collection);
};
