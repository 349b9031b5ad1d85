#include "devserver/friendclient/FriendBot.h"

#include <utility>
#include <vector>

namespace {
using Json = nlohmann::json;

// The recommendations' largest list: every profile of a local backend, its seeded rivals included.
constexpr int RecommendedCount = 50;

std::string TextOf(const Json& object, const char* key) {
    if (!object.is_object()) return {};
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::string IdArray(const std::vector<std::string>& ids) {
    return Json(ids).dump();
}
}  // namespace

FriendBot::FriendBot(const BackendLink& backend, Account account, Say say)
    : backend(backend), account(std::move(account)), say(std::move(say)) {}

std::optional<Json> FriendBot::Post(const std::string& path, BackendLink::Fields fields) {
    std::string error;
    std::optional<Json> reply = backend.Post(path, std::move(fields), session, error);
    if (!reply) say(account.nickname + ": " + error);
    return reply;
}

bool FriendBot::LogIn() {
    const std::optional<Json> reply =
        Post("/api/user/login", {{"userId", account.userId}, {"userPw", account.password}, {"userLoginType", "guest"}});
    if (!reply) return false;
    if (TextOf(*reply, "uuid").empty() || TextOf(*reply, "sessionToken").empty()) {
        say(account.nickname + ": the login was refused: " + reply->dump());
        return false;
    }
    uuid = TextOf(*reply, "uuid");
    session = TextOf(*reply, "sessionToken");
    const Json profile = {{"ownerUUID", uuid}, {"nickname", account.nickname}, {"level", 1}};
    if (!Post("/api/friend/addPublicData",
              {{"userUUID", uuid}, {"userNickname", account.nickname}, {"data", profile.dump()}})) {
        session.clear();
        return false;
    }
    say(account.nickname + " logged in");
    return true;
}

std::map<std::string, std::string> FriendBot::Owners(const std::string& path, BackendLink::Fields fields, bool& ok) {
    std::map<std::string, std::string> owners;
    const std::optional<Json> reply = Post(path, std::move(fields));
    ok = reply && reply->is_array();
    if (!ok) return owners;
    for (const Json& element : *reply) {
        const Json profile = Json::parse(TextOf(element, "data"), nullptr, false);
        const std::string owner = TextOf(profile, "ownerUUID");
        const std::string nickname = TextOf(profile, "nickname");
        // A player who has not named himself yet is said by his id.
        if (!owner.empty()) owners[owner] = nickname.empty() ? owner : nickname;
    }
    return owners;
}

void FriendBot::AcceptRequests() {
    bool ok = false;
    for (const auto& [from, nickname] : Owners("/api/friend/getReceiveList", {{"userUUID", uuid}}, ok))
        if (Post("/api/friend/acceptRequest", {{"fromUUID", from}, {"toUUID", uuid}}))
            say(account.nickname + " accepted the friend request of " + nickname);
}

void FriendBot::RequestPlayers(const std::set<std::string>& skip) {
    bool friendsRead = false;
    bool sentRead = false;
    bool receivedRead = false;
    bool shownRead = false;
    const auto friends = Owners("/api/friend/getList", {{"userUUID", uuid}}, friendsRead);
    const auto sent = Owners("/api/friend/getSendList", {{"userUUID", uuid}}, sentRead);
    const auto received = Owners("/api/friend/getReceiveList", {{"userUUID", uuid}}, receivedRead);
    const auto shown =
        Owners("/api/friend/getRandomPublicData", {{"count", std::to_string(RecommendedCount)}}, shownRead);
    if (!friendsRead || !sentRead || !receivedRead || !shownRead) return;
    for (const auto& [player, nickname] : shown) {
        if (player == uuid || skip.count(player) || friends.count(player) || sent.count(player) ||
            received.count(player) || asked.count(player))
            continue;
        asked.insert(player);
        if (Post("/api/friend/sendRequest", {{"userUUID", uuid}, {"toUUID", player}}))
            say(account.nickname + " sent a friend request to " + nickname);
    }
}

void FriendBot::GiftFriends(const std::string& day) {
    bool ok = false;
    const auto friends = Owners("/api/friend/getList", {{"userUUID", uuid}}, ok);
    std::vector<std::string> due;
    for (const auto& [player, nickname] : friends) {
        const auto gifted = giftedOn.find(player);
        if (gifted == giftedOn.end() || gifted->second != day) due.push_back(player);
    }
    if (due.empty()) return;
    if (!Post("/api/friend/sendPoints", {{"fromUUID", uuid}, {"toUUIDs", IdArray(due)}})) return;
    for (const std::string& player : due) {
        giftedOn[player] = day;
        say(account.nickname + " sent a friend point to " + friends.at(player) + " on " + day);
    }
}
