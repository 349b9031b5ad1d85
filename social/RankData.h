#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// One leaderboard entry, and the boards' entry lists and the player's own entries, which live for the whole run
// and are never saved.
struct RankData {
    int rank = 0;
    std::string nick;
    std::string uuid;
    double score = 0.0;
    std::string moreinfo;

    // One element of a rank reply's "result": {"rank", "score", "nickname", "uuid", "moreinfo"}, each read by its
    // text. Throws std::runtime_error when a member is missing or "rank" or "score" is no number.
    static RankData Read(const nlohmann::ordered_json& entry);
    // The "result" array of a rank reply; throws std::runtime_error when the reply has none.
    static nlohmann::ordered_json Result(const std::string& reply);

    static std::vector<RankData> rankData_Power;
    static std::vector<RankData> rankData_concenGame;
    static std::vector<RankData> rankData_recruitGame;
    static std::vector<RankData> rankData_skillGame;
    static std::vector<RankData> rankData_sportsGame;
    static RankData rankData_Power_Mine;
    static RankData rankData_concenGame_Mine;
    static RankData rankData_recruitGame_Mine;
    static RankData rankData_skillGame_Mine;
    static RankData rankData_sportsGame_Mine;

    static void ResetForTests();
};

// Defined after the class: a static vector of the class itself inside it needs the class complete.
inline std::vector<RankData> RankData::rankData_Power;
inline std::vector<RankData> RankData::rankData_concenGame;
inline std::vector<RankData> RankData::rankData_recruitGame;
inline std::vector<RankData> RankData::rankData_skillGame;
inline std::vector<RankData> RankData::rankData_sportsGame;
inline RankData RankData::rankData_Power_Mine;
inline RankData RankData::rankData_concenGame_Mine;
inline RankData RankData::rankData_recruitGame_Mine;
inline RankData RankData::rankData_skillGame_Mine;
inline RankData RankData::rankData_sportsGame_Mine;
