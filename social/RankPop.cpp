#include "social/RankPop.h"

#include <string>

#include "engine/core/Debug.h"
#include "social/RankBackendFunc.h"
#include "social/RankData.h"

void RankPop::UpdateRankAtStartgame() {
    ++startUploads;
    RankBackendFunc::InsertDataToTable(
        QuorRankType::Power,
        [](const std::string&) {
            RankBackendFunc::GetMyRank(
                QuorRankType::Power,
                [] { Debug::Log("power rank " + std::to_string(RankData::rankData_Power_Mine.rank)); }, {});
        },
        {});
}
