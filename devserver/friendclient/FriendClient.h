#pragma once
#include <array>
#include <string>

#include "devserver/friendclient/BackendLink.h"
#include "devserver/friendclient/FriendBot.h"

// The two friends of a local run, looked at by the client's loop: each look logs in who is not yet, accepts the
// requests received, and on a full look asks the recommended players (none of the backend's seeded rivals, nor
// each other) and gifts the day's points.
class FriendClient {
public:
    static constexpr int Friends = 2;

    FriendClient(const std::string& url, const std::string& validId, FriendBot::Say say);
    // The friends hold the link.
    FriendClient(const FriendClient&) = delete;
    FriendClient& operator=(const FriendClient&) = delete;

    void Look(bool full);
    const FriendBot& Bot(int index) const { return bots[index]; }

    // The guest account of friend k (0 or 1), the same on every run, so a later run logs in to the same friends.
    static FriendBot::Account AccountOf(int k);

private:
    BackendLink link;
    FriendBot::Say say;
    std::array<FriendBot, Friends> bots;
    std::string lastDay;
};
