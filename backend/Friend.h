#pragma once
#include <functional>
#include <optional>

#include "backend/PublicUserInfoData.h"

// The friend manager's profile upload, which the start routine, the nickname flows and the social screens call.
// The rest of the friend manager comes with the social screens; until then the power rank and the hero party's
// stat block reach the snapshot through the hooks below (unset: rank 0, no stat block).
class Friend {
public:
    // The own place on the power leaderboard (RankBackendFunc::GetMyRank's record).
    static inline std::function<int32_t()> myPowerRank;
    // The hero party's stat block (Player::SavePlayerStatusInfo), or none while no party exists.
    static inline std::function<std::optional<PvpPlayerStatInfo>()> savePlayerStatusInfo;

    // The player's own snapshot from the signed-in identity and the live save.
    static PublicUserInfoData MakeMyPublicData();
    // Builds the snapshot and posts it as JSON without callbacks.
    static void UpdateMyPublicData();

    static void ResetForTests();
};
