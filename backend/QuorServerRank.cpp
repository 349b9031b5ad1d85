/*
 * Posts scores and ranking queries to the backend, and translates between the rank type used in
 * the game and the collection name the backend is given. The three requests convert the type first
 * and go out through QuorServer::Post without waiting, so a second call on the same path is
 * dropped while one is in flight, even for another ranking.
 */
#include "backend/QuorServerRank.h"

#include <array>
#include <utility>

namespace {
// Indexed by the numeric value of QuorRankType, so the order here must follow the enum; a new type
// needs its name at the matching position.
constexpr std::array<const char*, 7> CollectionNames = {"none",
                                                        "ranking_stage",
                                                        "ranking_power",
                                                        "ranking_mgame_concen",
                                                        "ranking_mgame_recruit",
                                                        "ranking_mgame_skill",
                                                        "ranking_sports"};
}  // namespace

void QuorServerRank::RankAdd(QuorRankType ranktype, int64_t score, const std::string& moreinfo, Callback Success,
                             Callback Fail) {
    QuorServer::Post(rankadd,
                     {{"validId", QuorServer::ValidId()},
                      {"collectName", ConvertRankType(ranktype)},
                      {"userUUID", QuorServer::userUUID},
                      {"userNick", QuorServer::userNickname},
                      {"score", std::to_string(score)},
                      {"moreinfo", moreinfo}},
                     std::move(Success), std::move(Fail));
}

void QuorServerRank::RankGetMine(QuorRankType ranktype, Callback Success, Callback Fail) {
    QuorServer::Post(rankgetmine,
                     {{"validId", QuorServer::ValidId()},
                      {"collectName", ConvertRankType(ranktype)},
                      {"userUUID", QuorServer::userUUID}},
                     std::move(Success), std::move(Fail));
}

void QuorServerRank::RankGetList(QuorRankType ranktype, int start, int end, Callback Success, Callback Fail) {
    QuorServer::Post(rankgetlist,
                     {{"validId", QuorServer::ValidId()},
                      {"collectName", ConvertRankType(ranktype)},
                      {"startRank", std::to_string(start)},
                      {"endRank", std::to_string(end)}},
                     std::move(Success), std::move(Fail));
}

// The range check comes before the lookup, so a value outside Stage to Sports yields "none"
// instead of reading beyond the array. Position 2, for example, yields "ranking_power".
std::string QuorServerRank::ConvertRankType(int type) {
    if (type < static_cast<int>(QuorRankType::Stage) || type > static_cast<int>(QuorRankType::Sports)) return "none";
    return CollectionNames[static_cast<std::size_t>(type)];
}

// Searches the same array for an exact, case-sensitive match; an unknown or empty name gives None.
QuorRankType QuorServerRank::ConvertRankType(const std::string& collection) {
    for (int type = static_cast<int>(QuorRankType::Stage); type <= static_cast<int>(QuorRankType::Sports); ++type)
        if (collection == CollectionNames[static_cast<std::size_t>(type)]) return static_cast<QuorRankType>(type);
    return QuorRankType::None;
}
