#pragma once
#include <functional>
#include <string>

#include "backend/QuorRankType.h"

// What the game calls for a leaderboard: upload the player's score, fetch his own entry into the type's own
// record, fetch a range of ranks into the type's list. White-listed players never upload and never fetch their
// own entry. Replies that do not read end the handling with a logged error and neither callback runs. The fetches
// of a type without records (None, Stage) post nothing and fail.
class RankBackendFunc {
public:
    using Callback = std::function<void(const std::string&)>;
    using Action = std::function<void()>;

    // White-listed: success("success") at once, nothing posted.
    static void InsertDataToTable(QuorRankType rankType, Callback success, Callback fail);
    // The first entry of the reply fills the own record; an empty reply keeps it.
    static void GetMyRank(QuorRankType rankType, Action success, Action fail);
    // The reply's entries replace the list; also for white-listed players.
    static void GetRankData(QuorRankType rankType, Action success, Action fail, int start, int end);
};
