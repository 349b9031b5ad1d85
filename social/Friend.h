#pragma once
#include <functional>
#include <optional>

#include "backend/PublicUserInfoData.h"
#include "engine/core/Singletone.h"

// The friend manager: the profile upload, which the start routine, the nickname flows and the social screens
// call, and the friend-request check of every stage start. The rest comes with the social screens; until then the
// power rank and the hero party's stat block reach the snapshot through the hooks below (unset: rank 0, no stat
// block), and the request check only counts.
class Friend final : public Singletone<Friend> {
public:
    int requestChecks = 0;

    static Friend* Instance() { return inst(); }
    void CheckReceivedRequestFriendList() { ++requestChecks; }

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
