#pragma once
#include <functional>
#include <string>
#include <vector>

#include "backend/PublicUserInfoData.h"
#include "engine/core/Singletone.h"

// The friend manager: the profile upload, which the start routine, the nickname flows and the social screens
// call, and the friend-request check of every stage start. The rest comes with the social screens; until then the
// request check only counts.
class Friend final : public Singletone<Friend> {
public:
    int requestChecks = 0;

    static Friend* Instance() { return inst(); }
    // The player's own power-leaderboard place as last fetched; 0 before any fetch.
    static int myPowerRank();
    void CheckReceivedRequestFriendList() { ++requestChecks; }

    // The player's own snapshot from the signed-in identity and the live save, with the own power rank and, while
    // the hero party exists, its stat block.
    static PublicUserInfoData MakeMyPublicData();
    // Builds the snapshot and posts it as JSON without callbacks.
    static void UpdateMyPublicData();

    // The published profile of one player: Success gets the reply's first profile, and does not run when the
    // player has none or the reply does not read (logged).
    static void GetPublicUserInfoWithGamerInDate(const std::string& uuid,
                                                 std::function<void(PublicUserInfoData)> Success);
    // The profiles of several players, in reply order; players without one are left out.
    static void GetPublicUserInfoWithGamerInDate(const std::vector<std::string>& uuid,
                                                 std::function<void(std::vector<PublicUserInfoData>)> Success);

    static void ResetForTests();
};
