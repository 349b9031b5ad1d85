/*
 * Tests the friend manager itself: the check for received requests with its alarm, the reload of
 * the friend list, the rules for sending requests and the queue of delayed actions. Several
 * players share one process, and Act decides whose session the next call uses. Expectations after
 * Settle look at what the backend's answer brought, while those placed before it look at what
 * changes at once.
 */
#include "tests/social/FriendFixture.h"

namespace {
using FriendTest = FriendFixture;

TEST_F(FriendTest, TheAlarmFollowsTheReceivedRequestsAndAnAcceptedRequestMakesAFriend) {
    const std::string rex = Player("Rex");
    const std::string bo = Player("Bo");

    // Bo has no request: the start hides the alarm and leaves both lists empty.
    Menu().friendAlarm->SetActive(true);
    // The alarm was switched on beforehand, so finding it hidden shows that the manager's start
    // turned it off.
    Friend& manager = Manager();
    EXPECT_FALSE(AlarmShown());
    EXPECT_TRUE(manager.friendPublicUserInfoDataList.empty());
    EXPECT_TRUE(manager.checkPublicUserInfoDataList.empty());

    Act("Rex");
    manager.SendFriendRequest(bo, "Bo");
    Settle();

    Act("Bo");
    manager.CheckReceivedRequestFriendList();
    Settle();
    ASSERT_EQ(manager.checkPublicUserInfoDataList.size(), 1u);
    EXPECT_EQ(manager.checkPublicUserInfoDataList[0].ownerUUID, rex);
    EXPECT_TRUE(AlarmShown());
    const auto playing = Menu().friendAlarmSkelUI->GetCurrent(0);
    // Stops the test if no animation is playing, because the loop flag is read through this
    // pointer.
    ASSERT_TRUE(playing);
    EXPECT_EQ(Menu().friendAlarmSkelUI->CurrentAnimationName(0), Friend::AlarmAnimation);
    EXPECT_TRUE(playing->loop);
    // A waiting request does not make a friend; that takes the acceptance below.
    EXPECT_FALSE(manager.IsMyFriend(rex));

    // The player who asked comes first, the one who accepts second.
    QuorServerFriend::AcceptRequest(rex, bo);
    Settle();
    manager.CheckReceivedRequestFriendList();
    // Records the list's size at each callback, which checks count and timing together: {0} would
    // mean a call before the list was filled, {1, 1} a second call.
    std::vector<std::size_t> loadedWith;
    manager.InitialzieMyFriendList([&] { loadedWith.push_back(manager.friendPublicUserInfoDataList.size()); });
    EXPECT_TRUE(manager.friendPublicUserInfoDataList.empty()) << "the reload empties the list at once";
    Settle();
    EXPECT_EQ(loadedWith, std::vector<std::size_t>{1}) << "told once, with the new list in";
    EXPECT_FALSE(AlarmShown());
    ASSERT_EQ(manager.friendPublicUserInfoDataList.size(), 1u);
    EXPECT_EQ(manager.friendPublicUserInfoDataList[0].nickname, "Rex");
    EXPECT_TRUE(manager.friendPublicUserInfoDataList[0].lastlogintime.has_value());
    EXPECT_TRUE(manager.IsMyFriend(rex));
    EXPECT_TRUE(manager.IsMyFriendList(rex));
    // Bo is the signed-in player here, and a player is not listed as a friend of himself.
    EXPECT_FALSE(manager.IsMyFriend(bo));
}

// A failed check hides the alarm: the backend refuses a session it does not know.
TEST_F(FriendTest, AFailedRequestCheckHidesTheAlarm) {
    Player("Rex");
    Friend& manager = Manager();
    // Switched on again after the manager's start has hidden it, so the failed check has something
    // to turn off.
    Menu().friendAlarm->SetActive(true);
    QuorServer::ResetForTests();
    manager.CheckReceivedRequestFriendList();
    Settle();
    EXPECT_FALSE(AlarmShown());
    EXPECT_TRUE(manager.checkPublicUserInfoDataList.empty());
}

// Each request in order, from one player: what the box shows, whether a request is posted and whether the
// start mission counts it.
TEST_F(FriendTest, FriendRequestsAreRefusedLocallyOnceSentOrFriendsAndAnnouncedOnlyWhenTaken) {
    const std::string bo = Player("Bo");
    const std::string cy = Player("Cy");
    const std::string rex = Player("Rex");
    Friend& manager = Manager();
    PublicUserInfoData friendCy;
    friendCy.ownerUUID = cy;
    // Added just to the local list, while the backend knows of no friendship. The refusal for Cy
    // must therefore come from the manager, without a post.
    manager.friendPublicUserInfoDataList.push_back(friendCy);

    const std::string sent = "You have sent friend request to {0}.";
    // The two counts are running totals over all cases so far, not per case. Posts go 1, 1, 1, 2,
    // 3: the second and third cases are refused locally, and both requests to oneself reach the
    // backend.
    struct Case {
        const char* what;
        std::string to;
        std::string nick;
        std::string title;
        std::string text;
        std::size_t posts;
        std::size_t missionsAdded;
    };
    const Case cases[] = {
        {"a new player", bo, "Bo", "Notice", "You have sent friend request to Bo.", 1, 1},
        {"the same player again", bo, "Bo", "Error", Friend::AlreadySent, 1, 1},
        {"a friend", cy, "Cy", "Error", Friend::AlreadySent, 1, 1},
        // The backend refuses a request to oneself: no announcement, no count, and it may be tried again.
        {"oneself", rex, "Rex", "", "", 2, 1},
        {"oneself again", rex, "Rex", "", "", 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's message, so empty texts mean that this case opened no box.
        CloseBox();
        manager.SendFriendRequest(c.to, c.nick);
        Settle();
        EXPECT_EQ(Box(), std::make_pair(c.title, c.text));
        EXPECT_EQ(Sent(QuorServerFriend::requestFriend).size(), c.posts);
        EXPECT_EQ(missions.added.size(), c.missionsAdded);
    }
    EXPECT_EQ(missions.added.front(), std::make_pair(Friend::RequestMission, int64_t{1}));
    // Just the accepted request is remembered. Rex's own id is missing because the backend refused
    // it, which is why the second try was posted too.
    EXPECT_EQ(Friend::sendrequestList, std::vector<std::string>{bo});
}

// Another player's nickname shows as written, tags and all.
TEST_F(FriendTest, TheAnnouncementShowsANicknameLiterally) {
    const std::string bo = Player("Bo");
    Player("Rex");
    Friend& manager = Manager();
    const std::string nick = "<color=#FF0000>X</color>";
    manager.SendFriendRequest(bo, nick);
    Settle();
    EXPECT_EQ(RichText::StripTags(Box().second), "You have sent friend request to " + nick + ".");
}

// Both actions are queued before the first frame, so running them together would give {1, 2} too
// early. The third frame shows that a finished action is not run again.
TEST_F(FriendTest, QueuedActionsRunOnePerFrameInOrder) {
    Friend& manager = Manager();
    std::vector<int> ran;
    manager.mainThreadQueue.push_back([&] { ran.push_back(1); });
    manager.mainThreadQueue.push_back([&] { ran.push_back(2); });
    Engine::Step(FrameSeconds);
    EXPECT_EQ(ran, std::vector<int>{1});
    Engine::Step(FrameSeconds);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    Engine::Step(FrameSeconds);
    EXPECT_EQ(ran.size(), 2u);
}
}  // namespace
