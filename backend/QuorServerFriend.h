#pragma once
#include <string>

#include "backend/QuorServer.h"

// The backend calls of the social features. So far the profile upload; each call is a form post of QuorServer
// that is dropped while its path is in flight.
class QuorServerFriend {
public:
    using Callback = QuorServer::Callback;

    static inline const std::string addPublicData = "/api/friend/addPublicData";

    // Stores the snapshot's JSON text as the player's public profile.
    static void AddPublicData(const std::string& data, Callback Success = {}, Callback Fail = {});
};
