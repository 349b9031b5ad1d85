#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ScriptedPlayer.h"
#include "devserver/friendclient/FriendClient.h"
#include "engine/ui/UiDrag.h"
#include "guide/UnlockPop.h"
#include "social/FriendPanelV2.h"
#include "social/FriendRecieveList.h"
#include "tests/app/GameRun.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/social/FriendFixture.h"
#include "tests/support/DevServerProcess.h"

namespace {
constexpr const char* ValidId = "com.puppyidle.game";
}  // namespace

// The scripted new player looks at the friend pop-up once friends are open, prints its counts and closes it; before
// that it leaves the pop-up alone.
TEST(ScriptedPlayerFriends, OnceFriendsAreOpenThePopUpIsVisitedOnceAndClosed) {
    DevServerProcess devserver;
    ASSERT_TRUE(devserver.Running()) << devserver.StartError();
    const TempFolder folder("puppyidle-friends");
    const std::string args = "--headless --fast --data-dir " + folder.path + " --backend " + devserver.BaseUrl();
    const GameRun::Result first = GameRun::Run(args + " --seconds 20");
    ASSERT_EQ(first.exitCode, 0) << first.out;

    const struct {
        int stage;
        std::size_t visits;
    } cases[] = {{7, 0}, {8, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE("best stage 2-" + std::to_string(c.stage));
        ASSERT_TRUE(
            GameRun::EditSaves(folder.path, [&](nlohmann::ordered_json& save) { GameRun::MoveTo(save, 2, c.stage); }));
        const GameRun::Result run = GameRun::Run(args + " --seconds 25");
        ASSERT_EQ(run.exitCode, 0) << run.out;
        EXPECT_EQ(GameRun::Count(run.out, "] friends: 0 / 30 friends, 0 friendship points"), c.visits) << run.out;
        EXPECT_EQ(GameRun::Count(run.out, "] tapped friendPanelV2/panel/closeButton"), c.visits) << run.out;
    }
}

// With the two friends of the friends' client asking, the round accepts both on the request tab, sends them the day's
// points from the friend list, and on a later visit collects the points they sent back: two a friend.
TEST(ScriptedPlayerFriends, TheRoundAcceptsSendsAndCollectsWithTwoFriends) {
    DevServerProcess devserver;
    ASSERT_TRUE(devserver.Running()) << devserver.StartError();
    const TempFolder folder("puppyidle-friendbots");
    const std::string args = "--headless --fast --data-dir " + folder.path + " --backend " + devserver.BaseUrl();
    const GameRun::Result first = GameRun::Run(args + " --seconds 20");
    ASSERT_EQ(first.exitCode, 0) << first.out;
    ASSERT_TRUE(GameRun::EditSaves(folder.path, [](nlohmann::ordered_json& save) { GameRun::MoveTo(save, 2, 8); }));
    std::vector<std::string> said;
    FriendClient friends(devserver.BaseUrl(), ValidId, [&said](const std::string& line) { said.push_back(line); });
    friends.Look(true);
    ASSERT_EQ(
        std::count_if(said.begin(), said.end(),
                      [](const std::string& line) { return line.find("sent a friend request") != std::string::npos; }),
        2)
        << testing::PrintToString(said);

    const GameRun::Result accepting = GameRun::Run(args + " --seconds 25");
    ASSERT_EQ(accepting.exitCode, 0) << accepting.out;
    EXPECT_EQ(GameRun::Count(accepting.out, "] friend request accepted: Sunny"), 1u) << accepting.out;
    EXPECT_EQ(GameRun::Count(accepting.out, "] friend request accepted: Pebble"), 1u) << accepting.out;
    EXPECT_EQ(GameRun::Count(accepting.out, "] friend points: sent 2, received 0 (friendship points 0 -> 0)"), 1u)
        << accepting.out;

    friends.Look(true);
    const GameRun::Result collecting = GameRun::Run(args + " --seconds 25");
    ASSERT_EQ(collecting.exitCode, 0) << collecting.out;
    EXPECT_EQ(GameRun::Count(collecting.out, "] friends: 2 / 30 friends"), 1u) << collecting.out;
    EXPECT_EQ(GameRun::Count(collecting.out, "] friend points: sent 0, received 2 (friendship points 0 -> 4)"), 1u)
        << collecting.out;
    EXPECT_EQ(GameRun::Count(collecting.out, "] tapped friendPanelV2/panel/closeButton"), 1u) << collecting.out;
}

// A pop-up the player left open keeps the friend pop-up shut: the round says what it waits for, and visits once the
// pop-up has gone (closed as forgotten). The profile opened just before the first visit's side-menu tap takes that
// tap; opened again before the retry, it stays.
TEST(ScriptedPlayerFriends, APopUpLeftOpenIsNamedAndTheVisitFollowsOnceItCloses) {
    DevServerProcess devserver;
    ASSERT_TRUE(devserver.Running()) << devserver.StartError();
    const TempFolder folder("puppyidle-friends-wait");
    const std::string args = "--headless --fast --data-dir " + folder.path + " --backend " + devserver.BaseUrl();
    ASSERT_EQ(GameRun::Run(args + " --seconds 20").exitCode, 0);
    ASSERT_TRUE(GameRun::EditSaves(folder.path, [](nlohmann::ordered_json& save) { GameRun::MoveTo(save, 2, 8); }));
    const GameRun::Result run =
        GameRun::Run(args + " --seconds 150 --tap Top_panel/profileButton@7.1 --tap Top_panel/profileButton@12");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::size_t waiting = run.out.find("] friends: waiting for profilePanel to close");
    const std::size_t visit = run.out.find("] friends: 0 / 30 friends");
    EXPECT_NE(waiting, std::string::npos) << run.out;
    EXPECT_NE(visit, std::string::npos) << run.out;
    EXPECT_LT(waiting, visit) << run.out;
    EXPECT_EQ(GameRun::Count(run.out, "] friends: waiting for"), 1u) << run.out;
}

namespace {
class ScriptedPlayerFriendRows : public FriendFixture {
protected:
    void TearDown() override {
        UiDrag::Reset();
        FriendFixture::TearDown();
        FriendRecieveList::ResetForTests();
        UnlockPop::ResetForTests();
    }
};
}  // namespace

// Six requests waiting and the list left dragged to its end, its first row out of view: the round drags each row
// back into view before it taps it, and accepts all six.
TEST_F(ScriptedPlayerFriendRows, ARequestOutOfViewIsDraggedIntoViewThenAccepted) {
    Player("Me");
    for (int i = 0; i < 6; ++i) {
        Player("Pal" + std::to_string(i));
        QuorServerFriend::RequestFriend(uuids["Me"]);
        Settle();
    }
    Act("Me");
    UnlockPop::UnlockForTests(UnlockContentType::Friend);
    FriendPanelV2& pop = *PopupRef::inst()->Get<FriendPanelV2>(FriendPanelV2::PopupName);
    pop.Show(50);
    pop._OnClickBottomButton(2);
    Settle();
    Engine::Step(FrameSeconds);
    ASSERT_EQ(FriendRecieveList::Rows::Listed().size(), 6u);
    ASSERT_TRUE(UiDrag::Swipe("friendPanelV2/panel/tabPanel2/requestPanel0", {0.0f, 2000.0f}));
    pop.Hide();
    Engine::Step(FrameSeconds);

    testing::internal::CaptureStdout();
    GameObject::Create("ScriptedPlayer").AddComponent<ScriptedPlayer>();
    const bool closed = StepUntil(
        [] {
            const FriendPanelV2* shown = FriendPanelV2::Existing();
            return FriendRecieveList::Rows::Listed().empty() && shown && !shown->gameObject().activeInHierarchy();
        },
        60 * 120);
    const std::string said = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(closed) << said;
    EXPECT_NE(said.find("] dragged "), std::string::npos) << said;
    EXPECT_EQ(GameRun::Count(said, "] friend request accepted: Pal"), 6u) << said;
    EXPECT_EQ(GameRun::Count(said, " blocked by "), 0u) << said;
    Friend& manager = Manager();
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(manager.IsMyFriend(uuids["Pal" + std::to_string(i)])) << i;
}
