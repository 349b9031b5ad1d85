/*
 * Feeds history and new lines to the two views of private chat, the list of partners and the open
 * conversation, and checks which rows and bubbles result. Both go by the partner's id: the sender
 * of a received line, the receiver of the player's own. The list takes parsed JSON, while the
 * conversation takes it as text and files it in Chat::privateChatList. The holders, the rows and
 * the target are static, so the fixture sets the holders before a row is made and resets them
 * after each test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backend/QuorServer.h"
#include "data/Data.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "social/Chat.h"
#include "social/ChatObjFriend.h"
#include "social/FriendChatList.h"

namespace {
using nlohmann::json;

// A history entry from "from" to "to", posted at 09:00 plus seconds on 1 May 2024.
json Entry(const std::string& from, const std::string& to, int seconds, const std::string& chat) {
    // Seconds from 60 on carry over into the minutes: 75 gives 09:01:15. The fixed two-digit
    // fields keep the dates in the same form.
    char date[32];
    std::snprintf(date, sizeof date, "2024-05-01T09:%02d:%02d.000Z", seconds / 60, seconds % 60);
    return {{"nick", from}, {"fromUUID", from}, {"toUUID", to},   {"rank", "1"},
            {"profile", 2}, {"chat", chat},     {"postingDate", date}};
}

ChatRecieveProtocol Line(const std::string& from, const std::string& to, const std::string& chat) {
    ChatRecieveProtocol record;
    record.nick = from;
    record.fromUUID = from;
    record.toUUID = to;
    record.isMine = from == "me";
    record.chat = chat;
    return record;
}

// The player "me"; the rows and bubbles are made under holders of their own.
class FriendChatListTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Chat::ResetForTests();
        QuorServer::userUUID = "me";
        FriendChatList::rowParent = &GameObject::Create("rows");
        ChatObjFriend::bubbleParent = &GameObject::Create("bubbles");
    }
    void TearDown() override {
        // The views let go of their static references before the engine reset removes the objects
        // behind them.
        FriendChatList::ResetForTests();
        ChatObjFriend::ResetForTests();
        Engine::Reset();
        Chat::ResetForTests();
        Data::Reset();
        QuorServer::userUUID.clear();
    }
    static std::vector<std::string> Bubbles() {
        std::vector<std::string> shown;
        for (GameObject* bubble : ChatObjFriend::bubbleParent->children())
            if (bubble->activeSelf()) shown.push_back(bubble->GetComponent<ChatObjFriend>()->thisprotocol.chat);
        return shown;
    }
};

TEST_F(FriendChatListTest, EachPartnerGetsOneRowWithHisLatestLineAndPartnersPastTheThirtiethShareTheLastRow) {
    // amy has entries 0 and 2, bo has 1 and 3, and p0 to p32 take 4 to 36. A new partner's row is
    // the position of his first entry, capped at 29. So p25 lands in row 29, and p26 to p32 then
    // replace it one after another.
    json entries = json::array({Entry("amy", "me", 10, "amy old"), Entry("me", "bo", 20, "to bo"),
                                Entry("amy", "me", 30, "amy new"), Entry("bo", "me", 5, "bo older")});
    for (int i = 0; i < 33; ++i) entries.push_back(Entry("p" + std::to_string(i), "me", 40, "from p" + std::to_string(i)));
    std::vector<std::string> uuids;
    FriendChatList::SetList(entries, uuids);

    ASSERT_EQ(FriendChatList::lists.size(), FriendChatList::MaxRows);
    // The ids aren't capped like the rows: amy, bo and 33 others make 35.
    EXPECT_EQ(uuids.size(), 35u);
    EXPECT_EQ(FriendChatList::GetList(0).protocol->chat, "amy new") << "a newer line of the same partner";
    EXPECT_EQ(FriendChatList::GetList(1).protocol->chat, "to bo") << "an older one changes nothing";
    EXPECT_EQ(FriendChatList::GetList(1).Peer(), "bo") << "the player's own line is filed under its receiver";
    EXPECT_FALSE(FriendChatList::GetList(2).gameObject().activeSelf()) << "no new partner at entry 2";
    EXPECT_EQ(FriendChatList::GetList(29).protocol->chat, "from p32");
    EXPECT_EQ(&FriendChatList::GetList(45), &FriendChatList::GetList(29));
}

TEST_F(FriendChatListTest, AConversationRowShowsItsDotWhileThePartnersLatestLineIsUnseen) {
    FriendChatList& row = FriendChatList::GetList(0);
    // The dot needs a latest time beyond the seen one: 10 against 5 lights it, 10 against 10
    // doesn't. A partner with no seen time counts as unseen, and one with no latest time gets no
    // dot. A row whose last line is the player's own shows none, even with 10 unseen.
    const struct {
        bool mine;
        std::map<std::string, int64_t> latest, seen;
        bool dot;
    } cases[] = {
        {false, {{"bo", 10}}, {}, true},           {false, {{"bo", 10}}, {{"bo", 5}}, true},
        {false, {{"bo", 10}}, {{"bo", 10}}, false}, {false, {}, {}, false},
        {true, {{"bo", 10}}, {}, false},
    };
    for (const auto& c : cases) {
        row.Setup(c.mine ? Line("me", "bo", "hi") : Line("bo", "me", "hi"));
        Data::pbData.newUserInfo.chatLatestTime = c.latest;
        Data::pbData.newUserInfo.chatLatestSeeTime = c.seen;
        // One row serves all the cases, so the check has to switch a dot off again as well as on.
        row.CheckAlarm();
        EXPECT_EQ(row.alarmObj->activeSelf(), c.dot) << c.mine << " " << c.latest.size() << " " << c.seen.size();
    }
}

TEST_F(FriendChatListTest, TheOpenConversationShowsItsHistoryOldestFirstAndTakesOnlyItsOwnNewLines) {
    ChatObjFriend::target = "bo";
    // The entries come newest first but are filed oldest first, so bo's three are turned round and
    // "third" ends up last. This call makes no bubbles here: the later check finds only the lines
    // added one by one.
    ChatObjFriend::SetLastChatData(
        json::array({Entry("bo", "me", 30, "third"), Entry("me", "bo", 20, "second"), Entry("bo", "me", 10, "first"),
                     Entry("amy", "me", 5, "elsewhere")})
            .dump());
    EXPECT_EQ(Chat::privateChatList["bo"].size(), 3u);
    EXPECT_EQ(Chat::privateChatList["amy"].size(), 1u) << "each entry filed under its partner";
    EXPECT_EQ(Chat::privateChatList["bo"].back().chat, "third") << "kept in arrival order";

    for (const auto& [from, to, text] : {std::tuple{"me", "bo", "mine to bo"}, std::tuple{"amy", "me", "amy's"},
                                         std::tuple{"bo", "me", "bo's"}, std::tuple{"me", "amy", "mine to amy"}}) {
        const ChatRecieveProtocol line = Line(from, to, text);
        // Filing doesn't depend on which conversation is open, but AddChat makes a bubble only if
        // the line's partner is the target. The two lines exchanged with amy are therefore filed
        // without being shown.
        Chat::FilePrivate(line);
        ChatObjFriend::AddChat(line);
    }
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"mine to bo", "bo's"}));
    // The first bubble is "mine to bo", sent by the player, so it must use the player's side and
    // padding.
    const ChatObjFriend& own = *ChatObjFriend::lists.front().Get();
    EXPECT_TRUE(own.mineObj->activeSelf());
    EXPECT_EQ(own.hl.right, ChatObjFriend::MINEPADDING);
}
}  // namespace
