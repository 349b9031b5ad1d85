#include "devserver/friendclient/FriendClient.h"

#include <set>

#include "devserver/RivalSeed.h"

namespace {
constexpr const char* Nicknames[FriendClient::Friends] = {"Sunny", "Pebble"};
}  // namespace

FriendClient::FriendClient(const std::string& url, const std::string& validId, FriendBot::Say say)
    : link(url, validId), say(say), bots{FriendBot(link, AccountOf(0), say), FriendBot(link, AccountOf(1), say)} {}

FriendBot::Account FriendClient::AccountOf(int k) {
    // A local backend's guests; nothing of the player's is behind these.
    return {"friend-bot-" + std::to_string(k + 1), "friend-bot-password-" + std::to_string(k + 1), Nicknames[k]};
}

void FriendClient::Look(bool full) {
    for (FriendBot& bot : bots)
        if (!bot.LoggedIn()) bot.LogIn();
    std::string error;
    const std::optional<std::string> day = link.Day(error);
    if (!day) {
        say(error);
        return;
    }
    // A new backend day gifts at once.
    full = full || *day != lastDay;
    lastDay = *day;
    std::set<std::string> skip;
    for (int k = 0; k < RivalSeed::Rivals; ++k) skip.insert(RivalSeed::Uuid(k));
    for (const FriendBot& bot : bots) skip.insert(bot.Uuid());
    for (FriendBot& bot : bots) {
        if (!bot.LoggedIn()) continue;
        bot.AcceptRequests();
        if (!full) continue;
        bot.RequestPlayers(skip);
        bot.GiftFriends(*day);
    }
}
