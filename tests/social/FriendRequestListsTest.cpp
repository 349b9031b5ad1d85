/*
 * Tests the rows of four lists: received requests, sent requests, blocked players and recommended
 * players. The tests call the rows' button handlers directly, then compare the players still
 * listed, the message box and what the backend knows. Act chooses the player whose session is
 * used, and Settle lets the answers arrive before the rows are read. The helpers are templates
 * over the row type, as each type offers its listed rows through a Rows member. The portrait test
 * instead builds single rows from their templates and fills them by hand.
 */
#include <tuple>

#include "data/DBManager.h"
#include "data/Data.h"
#include "social/FriendBanList.h"
#include "social/FriendPanelV2.h"
#include "social/FriendRecieveList.h"
#include "social/FriendRecommendList.h"
#include "social/FriendSendList.h"
#include "tests/social/FriendFixture.h"

namespace {
class FriendRequestListsTest : public FriendFixture {
protected:
    // The rows stand in the friend pop-up's lists.
    void SetUp() override {
        FriendFixture::SetUp();
        PopupRef::inst()->Get<FriendPanelV2>(FriendPanelV2::PopupName);
    }
    void TearDown() override {
        FriendFixture::TearDown();
        // These resets clear state held by the row classes themselves, which outlives the fixture
        // object and could otherwise show up in the next test.
        FriendRecieveList::ResetForTests();
        FriendSendList::ResetForTests();
        FriendBanList::ResetForTests();
        FriendRecommendList::ResetForTests();
    }

    // Gives the owners in the order the rows are listed, leaving out hidden rows. Comparing the
    // whole vector therefore checks who is shown, how many and in what order.
    template <class Row>
    std::vector<std::string> Shown() const {
        std::vector<std::string> ids;
        for (const Row* row : Row::Rows::Listed()) ids.push_back(row->ownerUUID());
        return ids;
    }
    // Call it just for a player whose row is showing: the pointer is dereferenced, and the
    // expectation merely reports the name.
    template <class Row>
    Row& RowOf(const std::string& name) const {
        Row* row = Row::Rows::Showing(uuids.at(name));
        EXPECT_TRUE(row) << name;
        return *row;
    }
    // Whether from has a request to to waiting.
    bool Waiting(const std::string& from, const std::string& to) {
        // The receiver's list holds the answer, so this signs in as the receiver and stays there.
        // A test that goes on as the sender has to call Act again.
        Act(to);
        FriendRecieveList::InitializeList();
        Settle();
        return FriendRecieveList::Rows::Showing(uuids.at(from)) != nullptr;
    }
};

TEST_F(FriendRequestListsTest, ReceivedRequestsAreAcceptedOrRefusedAndAFailedAnswerKeepsTheRow) {
    Player("Rex");
    Player("Bo");
    Player("Me");
    for (const char* from : {"Rex", "Bo"}) {
        Act(from);
        QuorServerFriend::RequestFriend(uuids["Me"]);
        Settle();
    }
    Act("Me");
    // Set by hand, as if Me had already asked Bo. Refusing Bo must take him out again, which the
    // empty list below proves.
    Friend::sendrequestList = {uuids["Bo"]};
    FriendRecieveList::InitializeList();
    Settle();
    ASSERT_EQ(Shown<FriendRecieveList>().size(), 2u);
    EXPECT_EQ(RowOf<FriendRecieveList>("Rex").rankText->text, "<color=#846C54>[Out of Rank]</color>");
    // Each row stands apart, so each one's buttons take its taps.
    const Rect rex = RowOf<FriendRecieveList>("Rex").rectTransform().WorldRect();
    const Rect shared = rex.Intersect(RowOf<FriendRecieveList>("Bo").rectTransform().WorldRect());
    // A row without height would overlap nothing and make the next check pass for the wrong
    // reason.
    EXPECT_GT(rex.height, 0.0f);
    // Compares the area, so rows may touch along an edge: a shared strip of some width but zero
    // height still gives 0.
    EXPECT_EQ(shared.width * shared.height, 0.0f);

    RowOf<FriendRecieveList>("Rex")._OnClickOK();
    Settle();
    // The reference is taken while the row is showing, because Showing no longer finds it after
    // the refusal. The row object itself remains and is set up again further down.
    FriendRecieveList& bo = RowOf<FriendRecieveList>("Bo");
    bo._OnClickNo();
    Settle();
    EXPECT_TRUE(Shown<FriendRecieveList>().empty());
    EXPECT_TRUE(Friend::sendrequestList.empty()) << "a refused player may be asked again";

    Friend& manager = Manager();
    EXPECT_TRUE(manager.IsMyFriend(uuids["Rex"]));
    EXPECT_FALSE(manager.IsMyFriend(uuids["Bo"]));
    EXPECT_FALSE(Waiting("Bo", "Me"));

    // Bo's request is gone: accepting it again fails, and the row stays.
    Act("Me");
    bo.Setup(bo.publicUserInfoData);
    bo._OnClickOK();
    Settle();
    EXPECT_EQ(Shown<FriendRecieveList>(), std::vector<std::string>{uuids["Bo"]});
}

// A request is remembered both by the backend and in the local list of sent requests. Withdrawing
// must clear both: a leftover local entry would block the second request before it is posted.
TEST_F(FriendRequestListsTest, AWithdrawnRequestCanBeSentAgain) {
    Player("Rex");
    Player("Me");
    Friend& manager = Manager();
    manager.SendFriendRequest(uuids["Rex"], "Rex");
    Settle();
    FriendSendList::InitializeList();
    Settle();
    ASSERT_EQ(Shown<FriendSendList>(), std::vector<std::string>{uuids["Rex"]});
    RowOf<FriendSendList>("Rex")._OnClickNo();
    Settle();
    EXPECT_TRUE(Shown<FriendSendList>().empty());
    EXPECT_TRUE(Friend::sendrequestList.empty());
    EXPECT_FALSE(Waiting("Me", "Rex"));

    // Waiting left Rex signed in, so the session goes back to Me before the request is repeated.
    Act("Me");
    // Closes the first announcement, so the title read below belongs to the second request.
    CloseBox();
    manager.SendFriendRequest(uuids["Rex"], "Rex");
    Settle();
    EXPECT_EQ(Box().first, "Notice");
    // Two posts in total show that the repeated request really went out.
    EXPECT_EQ(Sent(QuorServerFriend::requestFriend).size(), 2u);
}

TEST_F(FriendRequestListsTest, TheBlockListShowsTheSavedPlayersAndUnblockingTakesOneOff) {
    Player("Rex");
    Player("Me");
    FriendBanList::ShowBanList();
    Settle();
    // An empty block list is still sent as a query, with an empty JSON array as the second form
    // field.
    EXPECT_EQ(Sent(QuorServerFriend::getPublicData).back().at(1).second, "[]");
    EXPECT_TRUE(Shown<FriendBanList>().empty());

    // The block list comes from the player's saved data, so writing it there is enough to block
    // Rex.
    Data::pbData.newUserInfo.friendBanList = {uuids["Rex"]};
    FriendBanList::ShowBanList();
    Settle();
    ASSERT_EQ(Shown<FriendBanList>(), std::vector<std::string>{uuids["Rex"]});
    RowOf<FriendBanList>("Rex")._OnClickDelete();
    // Needs no settling: unblocking changes the saved list, the box and the row within the click.
    EXPECT_TRUE(Data::pbData.newUserInfo.friendBanList.empty());
    EXPECT_EQ(Box(), std::make_pair(std::string("Notice"), std::string("You have unblocked Rex.")));
    EXPECT_TRUE(Shown<FriendBanList>().empty());
}

TEST_F(FriendRequestListsTest, RecommendationsAndSearchesListPlayersToAsk) {
    Player("Rex");
    Player("Me");
    Manager();
    FriendRecommendList::GetRandomList();
    Settle();
    EXPECT_FALSE(Shown<FriendRecommendList>().empty());

    FriendRecommendList::FindUser("Rex");
    Settle();
    // The search result replaces the recommendations and is not added to them.
    ASSERT_EQ(Shown<FriendRecommendList>(), std::vector<std::string>{uuids["Rex"]});

    // Nobody found: the rows stay.
    FriendRecommendList::FindUser("Nobody");
    Settle();
    EXPECT_EQ(Box(), std::make_pair(std::string("Error"), std::string(FriendRecommendList::NoUserFound)));
    EXPECT_EQ(Shown<FriendRecommendList>(), std::vector<std::string>{uuids["Rex"]});

    RowOf<FriendRecommendList>("Rex")._OnClickAddFriend();
    Settle();
    EXPECT_TRUE(Shown<FriendRecommendList>().empty());
    EXPECT_EQ(Box().first, "Notice");
    EXPECT_TRUE(Waiting("Me", "Rex"));

    // Asked already: the manager refuses, and the row still hides.
    Act("Me");
    FriendRecommendList::FindUser("Rex");
    Settle();
    RowOf<FriendRecommendList>("Rex")._OnClickAddFriend();
    // Read before settling, as the manager refuses from its own list of sent requests. The post
    // count below stays at 1 for the same reason.
    EXPECT_EQ(Box().second, Friend::AlreadySent);
    EXPECT_TRUE(Shown<FriendRecommendList>().empty());
    EXPECT_EQ(Sent(QuorServerFriend::requestFriend).size(), 1u);
}
}  // namespace

// Puppy 3 is of grade 2: friends' and blocked players' rows show its grade's frame, requests and recommendations
// tint their frame with its grade's colour; a special portrait takes entry 3 of both.
TEST_F(FriendRequestListsTest, EveryRowShowsThePlayersPortraitFramedByItsGrade) {
    DBManager pictures;
    for (int id = 0; id < 4; ++id) pictures.puppyInfoList.emplace_back(id, id + 1);
    pictures.puppyInfoList[3].gradeIndex = 2;
    // The explicit return type keeps the reference; a plain lambda would return the object by
    // value.
    const auto Row = [](void (*make)(GameObject&)) -> GameObject& { return GameObject::Instantiate(make); };
    // The two portraits cover both sprite lists: id 3 shows entry 3 of the normal list with grade
    // 2, and id 10000 shows entry 0 of the special list with grade 3.
    for (const auto& [id, picture, grade] : {std::tuple{3, "profilePuppySpriteList_3", 2},
                                            std::tuple{10000, "profilePuppySpriteListSpecial_0", 3}}) {
        PublicUserInfoData data;
        data.profileIndex = id;
        FriendBanList& blocked = *Row(FriendBanList::Template).GetComponent<FriendBanList>();
        blocked.Setup(data);
        EXPECT_EQ(blocked.profileImage->sprite, picture);
        EXPECT_EQ(blocked.gradeImage->sprite, "profileGradeSpriteList_" + std::to_string(grade));
        FriendRecieveList& received = *Row(FriendRecieveList::Template).GetComponent<FriendRecieveList>();
        // Remembered before Setup, so the check below can tell that the frame's sprite was left
        // alone and just its colour follows the grade.
        const std::string frame = received.gradeImage->sprite;
        received.Setup(data);
        EXPECT_EQ(received.profileImage->sprite, picture);
        EXPECT_EQ(received.gradeImage->sprite, frame) << "the row keeps its own frame";
        EXPECT_EQ(received.gradeImage->color, pictures.gradeColor[static_cast<std::size_t>(grade)]);
    }
}
