/*
 * Links the game's leaderboard calls to QuorServerRank and stores the replies through the pointers
 * in RankTableData. Both fetches first check that the type has records, which lets their reply
 * handlers use Table without a null test. Uploading takes its score and extra text from
 * RankTableData::GetParam.
 */
#include "social/RankBackendFunc.h"

#include <utility>

#include "backend/QuorServer.h"
#include "backend/QuorServerRank.h"
#include "engine/core/Debug.h"
#include "social/RankTableData.h"

namespace {
const RankTableData* Table(QuorRankType type) {
    const auto found = RankTableData::dic.find(type);
    return found == RankTableData::dic.end() ? nullptr : &found->second;
}

// Adapts a callback without arguments to the server's form; the error text it receives is dropped.
QuorServer::Callback FetchFailed(RankBackendFunc::Action fail) {
    return [fail = std::move(fail)](const std::string&) {
        Debug::Log("GetMyRank Fail");
        if (fail) fail();
    };
}

// True means the caller must stop: fail has already run, so calling it again would report twice.
bool NoRecords(QuorRankType type, const RankBackendFunc::Action& fail) {
    if (Table(type)) return false;
    Debug::LogWarning("RankBackendFunc: no records for " + QuorServerRank::ConvertRankType(type));
    if (fail) fail();
    return true;
}
}  // namespace

void RankBackendFunc::InsertDataToTable(QuorRankType rankType, Callback success, Callback fail) {
    if (QuorServer::isWhite) {
        if (success) success("success");
        return;
    }
    int64_t score = 0;
    std::string moreinfo;
    RankTableData::GetParam(rankType, score, moreinfo);
    QuorServerRank::RankAdd(rankType, score, moreinfo, std::move(success), std::move(fail));
}

void RankBackendFunc::GetMyRank(QuorRankType rankType, Action success, Action fail) {
    // Tested before the records, so a white-listed player gets success even for a type that has
    // none.
    if (QuorServer::isWhite) {
        if (success) success();
        return;
    }
    if (NoRecords(rankType, fail)) return;
    QuorServerRank::RankGetMine(
        rankType,
        [rankType, success](const std::string& reply) {
            const nlohmann::ordered_json result = RankData::Result(reply);
            // Only the first entry counts. Read builds the whole entry before the assignment, so
            // one that throws leaves the old record as it was.
            if (!result.empty()) *Table(rankType)->targetMine = RankData::Read(result.front());
            if (success) success();
        },
        FetchFailed(std::move(fail)));
}

void RankBackendFunc::GetRankData(QuorRankType rankType, Action success, Action fail, int start, int end) {
    if (NoRecords(rankType, fail)) return;
    QuorServerRank::RankGetList(
        rankType, start, end,
        [rankType, success](const std::string& reply) {
            const nlohmann::ordered_json result = RankData::Result(reply);
            std::vector<RankData>& list = *Table(rankType)->targetList;
            // Cleared only after Result has accepted the reply, so a reply without a result list
            // keeps the old entries. An empty list is accepted and empties the board.
            list.clear();
            for (const auto& entry : result) list.push_back(RankData::Read(entry));
            if (success) success();
        },
        FetchFailed(std::move(fail)));
}
