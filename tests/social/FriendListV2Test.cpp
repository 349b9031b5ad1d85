/*
 * Exercises the friend list's rows and its point gifts, first with hand-made profiles and then
 * against the local backend. The first two tests fill rows directly and read the labels and the
 * unread dot; the others sign players in, befriend them, load or send, and check the rows, the
 * recorded requests and the message box. Calls act for whoever signed in last, so the order of
 * sign-ins matters, and Settle follows them so that replies are handled before the checks.
 */
#include "data/Data.h"
#include "engine/ui/Image.h"
#include "tests/social/FriendFixture.h"

namespace {
using FriendListV2Test = FriendFixture;

NewUserInfo& User() {
    return Data::pbData.newUserInfo;
}

// The id doubles as the nickname, so a test that passes markup gets it in both. Rank 0 stands for
// a player without a rank.
PublicUserInfoData Profile(const std::string& uuid, int rank = 0, const std::string& login = "") {
    PublicUserInfoData data;
    data.ownerUUID = uuid;
    data.nickname = uuid;
    data.level = 7;
    data.rank = rank;
    data.lastlogintime = login;
    return data;
}

TEST_F(FriendListV2Test, RowsShowAtMostThirtyFriendsAndTheirLabels) {
    std::vector<PublicUserInfoData> records;
    // Odd records get rank 0 and even ones their own index, so row 1 reads as out of rank and row
    // 2 as rank 2. Of the 45 records, the last 15 find no row under the cap.
    for (int i = 0; i < 45; ++i) records.push_back(Profile("f" + std::to_string(i), i % 2 ? 0 : i, "yesterday-ish"));
    EXPECT_EQ(FriendListV2::Rows::Fill(records, FriendListV2::MaxFriends), 30u);
    ASSERT_EQ(FriendListV2::Rows::Listed().size(), 30u);
    const FriendListV2& outOfRank = FriendListV2::GetList(1);
    EXPECT_EQ(outOfRank.rankText->text, "<color=#846C54>[Out of Rank]</color>");
    EXPECT_EQ(FriendListV2::GetList(2).rankText->text, "<color=#846C54>[2Rank]</color>");
    EXPECT_EQ(outOfRank.levelText->text, "Lv. 7");
    EXPECT_EQ(outOfRank.timetext->text, "yesterday-ish") << "a text that is no date-time shows as it stands";

    // A shorter list hides the rows past it.
    EXPECT_EQ(FriendListV2::Rows::Fill({Profile("<b>bold</b>")}, FriendListV2::MaxFriends), 1u);
    EXPECT_EQ(FriendListV2::Rows::Listed().size(), 1u);
    // StripTags removes working tags, so the nickname's own brackets surviving it shows that they
    // do not act as markup.
    EXPECT_EQ(RichText::StripTags(FriendListV2::GetList(0).nickText->text), "<b>bold</b>");
}

TEST_F(FriendListV2Test, TheUnreadDotFollowsTheChatTimes) {
    FriendListV2::Rows::Fill({Profile("pal")}, FriendListV2::MaxFriends);
    FriendListV2& row = FriendListV2::GetList(0);
    struct Case {
        const char* what;
        std::map<std::string, int64_t> latest;
        std::map<std::string, int64_t> seen;
        bool dot;
    };
    // The dot needs a latest time past the seen time under this row's own id: 5 against 4 lights
    // it, 5 against 5 does not, and a message with no seen entry counts as unread.
    const Case cases[] = {
        {"no message", {}, {}, false},
        {"a message never seen", {{"pal", 5}}, {}, true},
        {"a message seen before it came", {{"pal", 5}}, {{"pal", 4}}, true},
        {"seen at its time", {{"pal", 5}}, {{"pal", 5}}, false},
        {"another friend's message", {{"other", 5}}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        User().chatLatestTime = c.latest;
        User().chatLatestSeeTime = c.seen;
        row.CheckAlarm();
        EXPECT_EQ(row.alarmObj->activeSelf(), c.dot);
    }
}

TEST_F(FriendListV2Test, TheLoadFillsRowsFromTheBackendAndAsksForTheirOnlineMarks) {
    Player("Rex");
    Player("Bo");
    Player("Me");
    Befriend("Rex", "Me");
    Befriend("Bo", "Me");
    // Row 3 is filled by hand beforehand; the load brings two friends and must hide this leftover,
    // or the count below would be off.
    FriendListV2::GetList(3).Setup(Profile("stale"));
    FriendListV2::InitializeList();
    Settle();
    const auto rows = FriendListV2::Rows::Listed();
    ASSERT_EQ(rows.size(), 2u);
    std::set<std::string> shown;
    for (const FriendListV2* row : rows) shown.insert(row->ownerUUID());
    EXPECT_EQ(shown, (std::set<std::string>{uuids["Rex"], uuids["Bo"]}));
    // Neither is on the chat socket.
    ASSERT_EQ(Sent(QuorServerFriend::checkOnline).size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(Sent(QuorServerFriend::checkOnline)[0].at(1).second).size(), 2u);
    for (const FriendListV2* row : rows) EXPECT_EQ(row->onlineIcon->sprite, row->onlineSprites[0]);
}

// Each player's gifts waiting, the allowance before collecting: points credited, allowance after.
TEST_F(FriendListV2Test, CollectingCreditsTwoAGiftUpToTheAllowanceAndMarksEveryGift) {
    struct Case {
        int gifts;
        int allowance;
        int credited;
        int left;
    };
    // 20 gifts are worth 40 points but the allowance caps them at 30, leaving 0; 3 gifts give 6
    // and leave 24. With allowance 0 nothing is credited, yet both gifts are still marked as
    // received.
    const Case cases[] = {{20, 30, 30, 0}, {3, 30, 6, 24}, {2, 0, 0, 0}, {0, 30, 0, 30}};
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gifts) + " gifts, allowance " + std::to_string(c.allowance));
        const std::string me = "taker" + std::to_string(made++);
        Player(me);
        std::vector<std::string> senders;
        for (int i = 0; i < c.gifts; ++i) {
            const std::string sender = me + "-giver" + std::to_string(i);
            Player(sender);
            // Befriend leaves its second player signed in, so the gift goes out from the sender to
            // the taker.
            Befriend(me, sender);
            QuorServerFriend::SendPoint(uuids[me]);
            Settle();
            senders.push_back(uuids[sender]);
        }
        Act(me);
        Data::pbData.newUserInfo = NewUserInfo();
        // Starting from 5 points rather than 0 tells adding the credit apart from overwriting the
        // balance.
        User().friendPoint = 5;
        User().friendPointExchangeCount = c.allowance;
        CloseBox();
        FriendListV2::GetAllPoint();
        Settle();
        EXPECT_EQ(User().friendPoint, 5 + c.credited);
        EXPECT_EQ(User().friendPointExchangeCount, c.left);
        EXPECT_EQ(User().friendPointReceieveList.size(), senders.size());
        for (const std::string& sender : senders) EXPECT_TRUE(User().friendPointReceieveList[sender]);
        EXPECT_EQ(Box(), std::make_pair(std::string("Notice"), "You have earned " + std::to_string(c.credited) +
                                                                   " friendship points."));
    }
}

TEST_F(FriendListV2Test, AGiftIsRefusedWithoutAllowanceOrWhenSentAndSendingToAllSkipsTheSent) {
    Player("Rex");
    Player("Bo");
    Player("Me");
    Befriend("Rex", "Me");
    Befriend("Bo", "Me");
    FriendListV2::InitializeList();
    Settle();
    FriendListV2& rex = *FriendListV2::Rows::Showing(uuids["Rex"]);

    User().friendPointExchangeCount = 0;
    rex._OnClickSendFriendPoint();
    Settle();
    EXPECT_EQ(Box().second, FriendListV2::CannotSend);
    EXPECT_TRUE(Sent(QuorServerFriend::sendpoint).empty());

    User().friendPointExchangeCount = 30;
    rex._OnClickSendFriendPoint();
    Settle();
    EXPECT_TRUE(rex.IsSend());
    EXPECT_EQ(rex.heartImage->sprite, rex.heartSprites[1]);
    CloseBox();
    rex._OnClickSendFriendPoint();
    Settle();
    EXPECT_EQ(Box().second, FriendListV2::AlreadySent);
    EXPECT_EQ(Sent(QuorServerFriend::sendpoint).size(), 1u);

    // Sending to all needs no allowance and asks only for the friends not sent one yet.
    User().friendPointExchangeCount = 0;
    FriendListV2::SendAllPoint();
    Settle();
    const auto all = Sent(QuorServerFriend::sendpoints);
    ASSERT_EQ(all.size(), 1u);
    // Rex got his gift from the single send, so only Bo's id is in the JSON list.
    EXPECT_EQ(all[0].at(2).second, "[\"" + uuids["Bo"] + "\"]");
    EXPECT_EQ(Box().second, FriendListV2::SentToAll);
    for (const FriendListV2* row : FriendListV2::Rows::Listed()) EXPECT_TRUE(row->IsSend());

    // Everyone sent: an empty list still goes, and the message shows.
    CloseBox();
    FriendListV2::SendAllPoint();
    Settle();
    // Sent keeps the earlier request too, so the new one is at index 1.
    ASSERT_EQ(Sent(QuorServerFriend::sendpoints).size(), 2u);
    EXPECT_EQ(Sent(QuorServerFriend::sendpoints)[1].at(2).second, "[]");
    EXPECT_EQ(Box().second, FriendListV2::SentToAll);
}
}  // namespace
