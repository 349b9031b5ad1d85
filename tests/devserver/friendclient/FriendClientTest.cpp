#include <algorithm>
#include <set>

#include "devserver/friendclient/FriendClient.h"
#include "tests/devserver/DevServerTest.h"

namespace {
using Json = nlohmann::json;

// A backend with its seeded rivals and a player who published his profile, as the game does; the friends' client
// beside them, its lines kept.
class FriendClientTest : public DevServerTest {
protected:
    FriendClientTest() : DevServerTest({"--seed"}) {}

    void SetUp() override {
        DevServerTest::SetUp();
        player = Guest("the-player");
        Call("/api/friend/addPublicData", {{"validId", ValidId},
                                           {"userUUID", player},
                                           {"userNickname", "PupPlayer"},
                                           {"data", Json{{"ownerUUID", player}, {"nickname", "PupPlayer"}}.dump()}});
    }

    FriendClient& Client() {
        if (!client)
            client = std::make_unique<FriendClient>(server.BaseUrl(), ValidId,
                                                    [this](const std::string& line) { lines.push_back(line); });
        return *client;
    }

    std::set<std::string> Owners(const std::string& path, const std::string& uuid) {
        std::set<std::string> owners;
        for (const Json& profile : CallAs(uuid, path, {{"validId", ValidId}, {"userUUID", uuid}}))
            owners.insert(Json::parse(profile["data"].get<std::string>())["ownerUUID"].get<std::string>());
        return owners;
    }

    // The senders of the player's points of the backend's day.
    std::set<std::string> PointsToday() {
        std::set<std::string> senders;
        const Json reply = CallAs(player, "/api/friend/getPointList", {{"validId", ValidId}, {"toUUID", player}});
        for (const Json& point : reply["list"]) senders.insert(point["fromUUID"].get<std::string>());
        return senders;
    }

    std::size_t Said(const std::string& line) const { return std::count(lines.begin(), lines.end(), line); }

    std::string Bot(int k) { return Client().Bot(k).Uuid(); }

    std::string player;
    std::unique_ptr<FriendClient> client;
    std::vector<std::string> lines;
};

// Each friend has a session of his own: the backend takes each one's calls only with it, so both requests to the
// player arriving shows both sessions at work. The rivals the recommendations also show, and each other, they leave
// alone; a request the player sends is accepted; the day's point goes once to each friend, again the next day.
TEST_F(FriendClientTest, FriendsRequestAcceptAndGiftOnceABackendDay) {
    ASSERT_TRUE(server.SetClock("01/01/2030 10:00:00"));
    Client().Look(true);
    ASSERT_TRUE(Client().Bot(0).LoggedIn() && Client().Bot(1).LoggedIn()) << testing::PrintToString(lines);
    EXPECT_NE(Bot(0), Bot(1));
    EXPECT_EQ(Owners("/api/friend/getReceiveList", player), (std::set<std::string>{Bot(0), Bot(1)}));
    for (int k = 0; k < FriendClient::Friends; ++k) {
        const FriendBot::Account account = FriendClient::AccountOf(k);
        ASSERT_EQ(Login(account.userId, account.password).value("uuid", ""), Bot(k));
        EXPECT_EQ(Owners("/api/friend/getSendList", Bot(k)), std::set<std::string>{player}) << k;
    }
    EXPECT_EQ(Said("Sunny sent a friend request to PupPlayer"), 1u);

    // The player accepts Sunny, refuses Pebble and asks Pebble himself; a refused friend does not ask again.
    CallAs(player, "/api/friend/acceptRequest", {{"validId", ValidId}, {"fromUUID", Bot(0)}, {"toUUID", player}});
    CallAs(player, "/api/friend/removeRequest", {{"validId", ValidId}, {"fromUUID", Bot(1)}, {"toUUID", player}});
    Call("/api/friend/sendRequest", {{"validId", ValidId}, {"userUUID", player}, {"toUUID", Bot(1)}});
    Client().Look(false);
    EXPECT_EQ(Said("Pebble accepted the friend request of PupPlayer"), 1u);
    EXPECT_EQ(Owners("/api/friend/getList", player), (std::set<std::string>{Bot(0), Bot(1)}));
    EXPECT_TRUE(PointsToday().empty()) << "a quick look only answers requests";

    Client().Look(true);
    Client().Look(true);
    EXPECT_EQ(PointsToday(), (std::set<std::string>{Bot(0), Bot(1)}));
    EXPECT_EQ(Said("Sunny sent a friend point to PupPlayer on 1/01/2030"), 1u);
    EXPECT_EQ(Said("Pebble sent a friend point to PupPlayer on 1/01/2030"), 1u);
    EXPECT_TRUE(Owners("/api/friend/getReceiveList", player).empty());

    // The player collects both; the next backend day a quick look already gifts again.
    EXPECT_EQ(CallAs(player, "/api/friend/getPoints", {{"validId", ValidId}, {"toUUID", player}})["list"].size(), 2u);
    ASSERT_TRUE(server.SetClock("01/02/2030 00:00:05"));
    Client().Look(false);
    EXPECT_EQ(PointsToday(), (std::set<std::string>{Bot(0), Bot(1)}));
    EXPECT_EQ(Said("Sunny sent a friend point to PupPlayer on 1/02/2030"), 1u);
    EXPECT_EQ(Said("Pebble sent a friend point to PupPlayer on 1/02/2030"), 1u);
}

// A later run of the client is the same two friends, so the player keeps them.
TEST_F(FriendClientTest, ALaterRunLogsInToTheSameFriends) {
    Client().Look(false);
    const std::string first = Bot(0);
    const std::string second = Bot(1);
    client.reset();
    Client().Look(false);
    EXPECT_EQ(Bot(0), first);
    EXPECT_EQ(Bot(1), second);
}

// Without an answer each look says why and logs nobody in; the next look tries again.
TEST(FriendClient, ALookWithoutABackendSaysWhy) {
    std::vector<std::string> lines;
    FriendClient offline("http://127.0.0.1:1", DevServerTest::ValidId,
                         [&lines](const std::string& line) { lines.push_back(line); });
    for (int look = 1; look <= 2; ++look) {
        offline.Look(true);
        EXPECT_FALSE(offline.Bot(0).LoggedIn() || offline.Bot(1).LoggedIn());
        EXPECT_EQ(std::count_if(
                      lines.begin(), lines.end(),
                      [](const std::string& line) { return line.rfind("Sunny: /api/user/login: no answer", 0) == 0; }),
                  look)
            << testing::PrintToString(lines);
    }
}
}  // namespace
