#pragma once
#include "backend/PublicUserInfoData.h"
#include "engine/core/Singletone.h"

// The friend manager: the profile upload, which the start routine, the nickname flows and the social screens
// call, and the friend-request check of every stage start. The rest comes with the social screens; until then the
// request check only counts.
class Friend final : public Singletone<Friend> {
public:
    int requestChecks = 0;

    static Friend* Instance() { return inst(); }
    void CheckReceivedRequestFriendList() { ++requestChecks; }

    // The player's own snapshot from the signed-in identity and the live save, with the own power rank and, while
    // the hero party exists, its stat block.
    static PublicUserInfoData MakeMyPublicData();
    // Builds the snapshot and posts it as JSON without callbacks.
    static void UpdateMyPublicData();

    static void ResetForTests();
};
