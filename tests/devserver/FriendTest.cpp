/*
 * Drives the friend routes of a running server with three players, a, b and c, who are logged in
 * during SetUp. Each test builds its requests, friendships and points through the routes it
 * checks, so the order of calls within a test matters: a request is sent before it is accepted,
 * and a friendship exists before a point can be sent. Refusals are told apart by status: 401 for a
 * caller without the right session, 400 for a bad value or a call that does not fit the stored
 * state.
 */
#include "tests/devserver/DevServerTest.h"

namespace {
using Json = nlohmann::json;

// Three players with published profiles under their own nicknames.
class FriendTest : public DevServerTest {
protected:
    // The nicknames matter to the search test: Rex is the start of Rexy, and the third holds both
    // SQL wildcards, % and _.
    void SetUp() override {
        DevServerTest::SetUp();
        a = Publish("friend-a", "Rex");
        b = Publish("friend-b", "Rexy");
        c = Publish("friend-c", "100%_dog");
    }

    // Guest has to run first, as it stores the session token that Call then finds by userUUID. The
    // profile travels as JSON text in one form field and carries its owner's uuid, which Owners
    // reads back.
    std::string Publish(const std::string& id, const std::string& nickname) {
        const std::string uuid = Guest(id);
        Call("/api/friend/addPublicData", {{"validId", ValidId},
                                           {"userUUID", uuid},
                                           {"userNickname", nickname},
                                           {"data", Json{{"ownerUUID", uuid}, {"nickname", nickname}}.dump()}});
        return uuid;
    }

    // The owners of a profile list, in its order.
    static std::vector<std::string> Owners(const Json& profiles) {
        std::vector<std::string> owners;
        // Each data field is itself JSON text, so a second parse is needed to reach ownerUUID.
        for (const Json& profile : profiles)
            owners.push_back(Json::parse(profile["data"].get<std::string>())["ownerUUID"]);
        return owners;
    }

    std::vector<std::string> List(const std::string& path, const std::string& uuid) {
        return Owners(Call(path, {{"validId", ValidId}, {"userUUID", uuid}}));
    }

    // These forms name the players as fromUUID and toUUID, which SessionOf does not look for, so
    // the caller must be given. This also lets a test act as the wrong party.
    Json Pair(const std::string& actor, const std::string& path, const std::string& from, const std::string& to,
              int status = 200) {
        return CallAs(actor, path, {{"validId", ValidId}, {"fromUUID", from}, {"toUUID", to}}, status);
    }

    std::string a, b, c;
};

TEST_F(FriendTest, RequestsBecomeFriendshipsOnlyWhenTheyExist) {
    Call("/api/friend/sendRequest", {{"validId", ValidId}, {"userUUID", a}, {"toUUID", b}});
    Call("/api/friend/sendRequest", {{"validId", ValidId}, {"userUUID", a}, {"toUUID", c}});
    // A request to oneself is refused, and the send list below shows that it left nothing behind.
    Call("/api/friend/sendRequest", {{"validId", ValidId}, {"userUUID", a}, {"toUUID", a}}, 400);
    EXPECT_EQ(List("/api/friend/getSendList", a), (std::vector<std::string>{b, c}));
    EXPECT_EQ(List("/api/friend/getReceiveList", b), (std::vector<std::string>{a}));

    // Only the receiver accepts; a request that is not there is refused.
    Pair(a, "/api/friend/acceptRequest", a, b, 401);
    // Here a does hold the receiver's session, so the refusal is 400 rather than 401: b never sent
    // a request to a.
    Pair(a, "/api/friend/acceptRequest", b, a, 400);
    Pair(b, "/api/friend/acceptRequest", a, b);
    // Accepting used up the request, so the same call now finds none.
    Pair(b, "/api/friend/acceptRequest", a, b, 400);
    EXPECT_EQ(List("/api/friend/getList", a), (std::vector<std::string>{b}));
    EXPECT_EQ(List("/api/friend/getList", b), (std::vector<std::string>{a}));
    EXPECT_TRUE(List("/api/friend/getReceiveList", b).empty());
    // They are friends already, so a new request is refused in the other direction too.
    Call("/api/friend/sendRequest", {{"validId", ValidId}, {"userUUID", b}, {"toUUID", a}}, 400);

    // The sender withdraws, or the receiver refuses; a stranger does neither.
    Pair(b, "/api/friend/removeRequest", a, c, 401);
    Pair(a, "/api/friend/removeRequest", a, c);
    Pair(c, "/api/friend/removeRequest", a, c, 400);
    EXPECT_TRUE(List("/api/friend/getSendList", a).empty());

    // Either friend ends the friendship for both, once.
    Pair(c, "/api/friend/removeFriend", a, c, 400);
    // The form still has a as fromUUID though b makes the call; being either party is enough.
    Pair(b, "/api/friend/removeFriend", a, b);
    Pair(b, "/api/friend/removeFriend", a, b, 400);
    EXPECT_TRUE(List("/api/friend/getList", a).empty());
}

TEST_F(FriendTest, PointsGoOnlyToFriendsAndAreCollectedOnce) {
    Call("/api/friend/sendRequest", {{"validId", ValidId}, {"userUUID", a}, {"toUUID", b}});
    Pair(b, "/api/friend/acceptRequest", a, b);
    Pair(a, "/api/friend/sendPoint", a, c, 400);
    // One receiver who is not a friend refuses the whole batch: b is a friend of a, yet the check
    // below finds no point for him.
    CallAs(a, "/api/friend/sendPoints",
           {{"validId", ValidId}, {"fromUUID", a}, {"toUUIDs", Json::array({b, c}).dump()}}, 400);
    EXPECT_EQ(Pair(b, "/api/friend/getPoint", a, b)["result"], "not exist") << "the refused calls wrote nothing";

    // Two sends before a collection leave one point. isReceive tells whether it was collected
    // before this call, so the first answer is "false" and the second "true".
    Pair(a, "/api/friend/sendPoint", a, b);
    Pair(a, "/api/friend/sendPoint", a, b);
    EXPECT_EQ(Pair(b, "/api/friend/getPoint", a, b)["isReceive"], "false");
    EXPECT_EQ(Pair(b, "/api/friend/getPoint", a, b)["isReceive"], "true");
    EXPECT_EQ(CallAs(b, "/api/friend/getPoints", {{"validId", ValidId}, {"toUUID", b}})["list"], Json::array());

    CallAs(b, "/api/friend/sendPoints", {{"validId", ValidId}, {"fromUUID", b}, {"toUUIDs", Json::array({a}).dump()}});
    EXPECT_EQ(CallAs(a, "/api/friend/getPoints", {{"validId", ValidId}, {"toUUID", a}})["list"], Json::array({b}));
    // Listing the points also collects them, so the second call finds none.
    EXPECT_EQ(CallAs(a, "/api/friend/getPoints", {{"validId", ValidId}, {"toUUID", a}})["list"], Json::array());
    Pair(c, "/api/friend/getPoint", b, a, 401);
}

TEST_F(FriendTest, NicknameSearchPutsExactNamesFirstAndTakesWildcardsLiterally) {
    // Taken as a wildcard, "%" would match all three names and "x%" would match Rex and Rexy;
    // taken literally they match c alone and nobody. "Rex" is a whole name for a and only a part
    // of b's, hence a first.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"Rex", {a, b}}, {"exy", {b}}, {"%", {c}}, {"_", {c}}, {"0%_d", {c}}, {"x%", {}}, {"'; DROP", {}}};
    for (const auto& [text, owners] : cases)
        EXPECT_EQ(Owners(Call("/api/friend/findbynickname", {{"validId", ValidId}, {"nickname", text}})), owners)
            << text;
}

TEST_F(FriendTest, RecommendationsAndOnlineMarks) {
    const Json some = Call("/api/friend/getRandomPublicData", {{"validId", ValidId}, {"count", "2"}});
    EXPECT_EQ(some.size(), 2u);
    // Asking for more than there are gives the three published profiles, not an error.
    EXPECT_EQ(Call("/api/friend/getRandomPublicData", {{"validId", ValidId}, {"count", "10"}}).size(), 3u);
    Call("/api/friend/getRandomPublicData", {{"validId", ValidId}, {"count", "0"}}, 400);
    // The marks come back in the order asked, b before a, and having logged in does not by itself
    // make a player online.
    const Json marks =
        Call("/api/friend/checkOnline", {{"validId", ValidId}, {"uuidList", Json::array({b, a}).dump()}});
    EXPECT_EQ(marks, (Json::array({{{"uuid", b}, {"online", false}}, {{"uuid", a}, {"online", false}}})));
}

// A call naming a player without his session writes nothing.
TEST_F(FriendTest, CallsNamingAPlayerNeedHisSession) {
    const std::pair<std::string, DevServerProcess::Fields> cases[] = {
        {"/api/friend/sendRequest", {{"validId", ValidId}, {"userUUID", a}, {"toUUID", b}}},
        {"/api/friend/getList", {{"validId", ValidId}, {"userUUID", a}}},
        {"/api/friend/getSendList", {{"validId", ValidId}, {"userUUID", a}}},
        {"/api/friend/getReceiveList", {{"validId", ValidId}, {"userUUID", a}}},
        {"/api/friend/sendPoint", {{"validId", ValidId}, {"fromUUID", a}, {"toUUID", b}}},
        {"/api/friend/sendPoints", {{"validId", ValidId}, {"fromUUID", a}, {"toUUIDs", "[]"}}},
        {"/api/friend/getPointList", {{"validId", ValidId}, {"toUUID", a}}},
        {"/api/friend/getPoints", {{"validId", ValidId}, {"toUUID", a}}},
    };
    // CallWith with empty headers is needed here, since Call would add a's session wherever the
    // form has userUUID.
    for (const auto& [path, fields] : cases) CallWith({}, path, fields, 401);
    // The first case would have put a in this list.
    EXPECT_TRUE(List("/api/friend/getReceiveList", b).empty());
}
TEST_F(FriendTest, ADeletedPlayerLeavesNoProfileFriendshipRequestPointOrRank) {
    // This puts b in each kind of record: friend of a, sender of an uncollected point to a and of
    // a pending request to c. The request from c to a does not involve b and has to outlast him.
    Call("/api/friend/sendRequest", {{"validId", ValidId}, {"userUUID", b}, {"toUUID", a}});
    Pair(a, "/api/friend/acceptRequest", b, a);
    Pair(b, "/api/friend/sendPoint", b, a);
    Call("/api/friend/sendRequest", {{"validId", ValidId}, {"userUUID", b}, {"toUUID", c}});
    Call("/api/friend/sendRequest", {{"validId", ValidId}, {"userUUID", c}, {"toUUID", a}});
    for (const std::string& uuid : {a, b})
        Call("/api/rank/add", {{"validId", ValidId},
                               {"collectName", "ranking_power"},
                               {"userUUID", uuid},
                               {"userNick", "n"},
                               {"score", "10"},
                               {"moreinfo", "0"}});
    auto ranked = [&] {
        std::vector<std::string> owners;
        const Json list = Call("/api/rank/getlist",
                               {{"validId", ValidId}, {"collectName", "ranking_power"}, {"startRank", "1"}, {"endRank", "10"}});
        for (const Json& entry : list["result"]) owners.push_back(entry["uuid"]);
        return owners;
    };
    // Both must be ranked before the deletion, or finding only a afterwards would prove nothing.
    ASSERT_EQ(ranked().size(), 2u);

    EXPECT_EQ(Call("/api/user/deleteUser", {{"validId", ValidId}, {"userUUID", b}}).value("result", ""), "ok");
    EXPECT_TRUE(List("/api/friend/getList", a).empty());
    EXPECT_TRUE(List("/api/friend/getReceiveList", c).empty());
    EXPECT_EQ(List("/api/friend/getReceiveList", a), (std::vector<std::string>{c})) << "others' requests stay";
    EXPECT_EQ(CallAs(a, "/api/friend/getPoints", {{"validId", ValidId}, {"toUUID", a}})["list"], Json::array());
    EXPECT_EQ(ranked(), (std::vector<std::string>{a}));
    EXPECT_TRUE(Owners(Call("/api/friend/findbynickname", {{"validId", ValidId}, {"userUUID", a}, {"nickname", "Rexy"}}))
                    .empty());
}
}  // namespace
