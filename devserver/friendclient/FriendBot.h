#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>

#include "devserver/friendclient/BackendLink.h"

// One friend of a local run's player: a guest account of its own, logged in through the game's login route with a
// session of its own, that accepts the friend requests it receives, asks the players the recommendations show for
// their friendship and sends each friend his friend point once a backend day. Says one line per action.
class FriendBot {
public:
    struct Account {
        std::string userId;
        std::string password;
        std::string nickname;
    };
    using Say = std::function<void(const std::string&)>;

    FriendBot(const BackendLink& backend, Account account, Say say);

    // Logs in (the first time makes the account) and publishes the profile the friend lists show; false, said,
    // when the backend refused or did not answer.
    bool LogIn();
    bool LoggedIn() const { return !session.empty(); }
    const std::string& Uuid() const { return uuid; }
    const std::string& Nickname() const { return account.nickname; }

    // Accepts every request received.
    void AcceptRequests();
    // Asks, once a run, each recommended player who is no friend yet, has no request from him and is none of skip.
    void RequestPlayers(const std::set<std::string>& skip);
    // Sends the point of day (the backend's date) to each friend not yet gifted on that day.
    void GiftFriends(const std::string& day);

private:
    // The reply, or nullopt with the failure said.
    std::optional<nlohmann::json> Post(const std::string& path, BackendLink::Fields fields);
    // Owner uuid to nickname of a profile list reply; profiles that do not read are passed over.
    std::map<std::string, std::string> Owners(const std::string& path, BackendLink::Fields fields, bool& ok);

    const BackendLink& backend;
    Account account;
    Say say;
    std::string uuid;
    std::string session;
    std::set<std::string> asked;
    // The backend day each friend was last gifted on.
    std::map<std::string, std::string> giftedOn;
};
