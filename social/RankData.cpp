/*
 * Turns the text of a rank reply into RankData entries. Result takes out the array and Read
 * converts one element of it; both throw on malformed input, so callers get either a complete
 * value or an exception.
 */
#include "social/RankData.h"

#include <stdexcept>

#include "backend/ReplyJson.h"
#include "engine/text/Invariant.h"

namespace {
// The key is checked first because the constant JSON object's [] operator must not be used with a
// key that is absent.
std::string Member(const nlohmann::ordered_json& entry, const char* key) {
    if (!entry.is_object() || !entry.contains(key))
        throw std::runtime_error(std::string("rank entry without \"") + key + "\"");
    return ReplyJson::Text(entry[key]);
}
}  // namespace

RankData RankData::Read(const nlohmann::ordered_json& entry) {
    RankData data;
    const std::optional<int> rank = Invariant::ParseInt(Member(entry, "rank"));
    // Throwing here keeps an unreadable rank from passing as the default 0.
    if (!rank) throw std::runtime_error("rank entry whose \"rank\" is no whole number");
    const std::optional<double> score = Invariant::ParseDouble(Member(entry, "score"));
    if (!score) throw std::runtime_error("rank entry whose \"score\" is no number");
    data.rank = *rank;
    data.score = *score;
    data.nick = Member(entry, "nickname");
    data.uuid = Member(entry, "uuid");
    data.moreinfo = Member(entry, "moreinfo");
    return data;
}

nlohmann::ordered_json RankData::Result(const std::string& reply) {
    const auto json = ReplyJson::Parse(reply);
    if (!json || !json->is_object()) throw std::runtime_error("rank reply is no JSON object");
    const auto result = json->find("result");
    if (result == json->end() || !result->is_array()) throw std::runtime_error("rank reply without a result list");
    // Returns a copy, since the parsed reply ends with this function. The array may be empty, so
    // callers must check before taking its first element.
    return *result;
}

// Empties the lists and records in place, so pointers to them stay valid. A new board must be
// added to both loops.
void RankData::ResetForTests() {
    for (auto* list :
         {&rankData_Power, &rankData_concenGame, &rankData_recruitGame, &rankData_skillGame, &rankData_sportsGame})
        list->clear();
    for (auto* mine : {&rankData_Power_Mine, &rankData_concenGame_Mine, &rankData_recruitGame_Mine,
                       &rankData_skillGame_Mine, &rankData_sportsGame_Mine})
        *mine = RankData();
}
