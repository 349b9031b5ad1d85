/*
 * Links each board to its records and makes the values an upload sends. GetParam picks the score
 * source by type, passing mini-game scores through MakeScore, and adds the text from GetMorerInfo.
 * RankList takes both formats apart again, so a change here needs the matching change there.
 */
#include "social/RankTableData.h"

#include <charconv>
#include <limits>

#include "backend/ServerManager.h"
#include "battle/Player.h"
#include "data/Data.h"

namespace {
constexpr std::size_t TickDigitsFrom = 2;
// Has to equal RankList::TimeDigits, the number of digits ScoreText cuts off.
constexpr std::size_t TickDigits = 10;
}  // namespace

// Holds addresses only and owns nothing, so the map does not depend on the records being
// initialised first.
const std::map<QuorRankType, RankTableData> RankTableData::dic = {
    {QuorRankType::Power, {&RankData::rankData_Power, &RankData::rankData_Power_Mine}},
    {QuorRankType::MgameConcen, {&RankData::rankData_concenGame, &RankData::rankData_concenGame_Mine}},
    {QuorRankType::MgameRecruit, {&RankData::rankData_recruitGame, &RankData::rankData_recruitGame_Mine}},
    {QuorRankType::MgameSkill, {&RankData::rankData_skillGame, &RankData::rankData_skillGame_Mine}},
    {QuorRankType::Sports, {&RankData::rankData_sportsGame, &RankData::rankData_sportsGame_Mine}},
};

void RankTableData::GetParam(QuorRankType type, int64_t& score, std::string& moreinfo) {
    const NewUserInfo& user = Data::pbData.newUserInfo;
    score = 0;
    moreinfo.clear();
    switch (type) {
        case QuorRankType::Power:
            if (const Player* party = Player::Instance()) score = party->power;
            break;
        case QuorRankType::MgameConcen:
            score = MakeScore(user.concenHigh);
            break;
        case QuorRankType::MgameRecruit:
            score = MakeScore(user.recruitHigh);
            break;
        case QuorRankType::MgameSkill:
            score = MakeScore(user.drawHigh);
            break;
        case QuorRankType::Sports:
            score = user.sportsScore;
            break;
        default:
            return;
    }
    moreinfo = GetMorerInfo();
}

int64_t RankTableData::MakeScore(int score) {
    const std::string ticks = std::to_string(ServerManager::ServerTime().Ticks());
    // A clock too short to have the digits (no server time yet) gives zeros in their place.
    std::string digits = ticks.size() > TickDigitsFrom ? ticks.substr(TickDigitsFrom, TickDigits) : std::string();
    // Pads on the right: ticks "1234" leave "34", which becomes "3400000000".
    digits.resize(TickDigits, '0');
    // Ticks 638123456789012345 give "8123456789", so a score of 57 becomes 578123456789.
    const std::string text = std::to_string(score) + digits;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An int can have ten digits, twenty with the clock's; high scores from 922337204 up no longer
    // fit. from_chars then leaves value at 0, hence the explicit limit.
    if (error == std::errc::result_out_of_range)
        return score < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    return value;
}

std::string RankTableData::GetMorerInfo() {
    const NewUserInfo& user = Data::pbData.newUserInfo;
    return std::to_string(user.profileImageIndex) + "_" + std::to_string(user.userLevel);
}
