/*
 * Runs chat end to end against a local backend, with the game's own player driving the real HUD
 * and pop-up while other players are bare socket clients. Text typed into the pop-up goes out over
 * the game's socket, comes back from the relay into queues, and reaches Chat's lists only when a
 * frame runs the poll, so results are awaited with StepUntil. Tests create their phones first,
 * then call Play, which waits until those phones and the game are linked, and then OpenChat. Chat,
 * socket and UI state lives in statics, so TearDown resets it between tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "backend/ChatSendProtocol.h"
#include "backend/QuorServer.h"
#include "backend/QuorServerFriend.h"
#include "backend/QuorServerSocket.h"
#include "data/Data.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "engine/net/SocketIoClient.h"
#include "engine/ui/UiInput.h"
#include "guide/UnlockData.h"
#include "guide/UnlockLine.h"
#include "guide/UnlockPop.h"
#include "social/Chat.h"
#include "social/ChatLine.h"
#include "social/ChatBanList.h"
#include "social/ChatObj.h"
#include "social/ChatObjFriend.h"
#include "social/Friend.h"
#include "social/FriendChatList.h"
#include "tests/backend/DevServerFixture.h"
#include "ui/CanvasRef_Sort_5.h"
#include "ui/GameSceneUi.h"
#include "ui/Game_panel.h"
#include "ui/Popups.h"
#include "ui/Pubilc_popup_panel.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
using Json = nlohmann::json;
// Must match a coupon the backend knows: the last test expects its first use to add 1000 gold and
// 100 diamonds, and its second to be refused.
constexpr const char* WelcomeCoupon = "1NPU-PPYW-ELCO-ME01";

// The game manager's per-frame chat poll, without the rest of the game.
class ChatPoller final : public Behaviour {
public:
    // One call takes at most one record from each queue, so several arrivals need several frames
    // before they show.
    void Update() override { Chat::UpdateChatPoll(); }
};

// The other player's phone: his own login and session and his own chat link, noting what it hears.
struct OtherPhone {
    std::string uuid;
    // The client's handlers append to heard while the test reads it, so both sides take this lock.
    std::mutex mutex;
    // Arrival order, each entry shaped as {"event": "publicchat", "args": [record]}.
    std::vector<Json> heard;
    // Last, so it is gone before what its handlers write to.
    std::unique_ptr<SocketIoClient> client;

    // The texts heard on event, with their senders.
    std::vector<std::pair<std::string, std::string>> Heard(const std::string& event) {
        std::lock_guard lock(mutex);
        std::vector<std::pair<std::string, std::string>> texts;
        for (const Json& each : heard) {
            if (each["event"] != event) continue;
            const Json& record = each["args"][0];
            // A record may arrive as an object or as JSON text; text is parsed first so that both
            // are read the same way below.
            const Json object = record.is_string() ? Json::parse(record.get<std::string>(), nullptr, false) : record;
            texts.emplace_back(object.value("fromUUID", ""), object.value("chat", ""));
        }
        return texts;
    }
    // Emits straight on the socket, so none of the game's own send steps (word check, coupon
    // check, clearing the input) apply. The nick goes out empty, and an empty recipient is the
    // public form. It returns without waiting; callers wait for the arrival.
    void Say(const std::string& event, const std::string& text, const std::string& to = "") {
        client->Emit(event, Json::array({ChatSendProtocol{text, "", uuid, to, 1, "NEW"}.ToJson()}));
    }
};

// The local backend with its chat socket; the game's player goes through the HUD's chat line and the chat
// pop-up, the other players chat from their own phones. The chat is open from 1-1.
class ChatPlayersTest : public DevServerFixture {
protected:
    ChatPlayersTest() : DevServerFixture({}, true) {}

    void SetUp() override {
        DevServerFixture::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so without this check the
        // lines below would go on with a backend that never came up.
        if (HasFatalFailure()) return;
        Chat::ResetForTests();
        // Both address keys point at the local socket, so the game links to it whichever of the
        // two it reads.
        for (const char* key : {"env.serverSocketUrl", "env.serverSocketUrldev"}) Settings::Set(key, devserver.SocketUrl());
        Resources::SetRoot(GAME_CONTENT_DIR);
        GameSceneUi::Build();
        // The panel is hung under the CanvasRef_Sort_5 instance, which therefore has to exist by
        // this point.
        GameObject::Instantiate(Game_panel::Template, &CanvasRef_Sort_5::inst()->gameObject());
        // Without this object nothing would empty the chat queues, and each wait for an arriving
        // line would run out.
        GameObject::Create("chatPoll").AddComponent<ChatPoller>();
        UnlockData::SetRowForTests(UnlockContentType::Chat, 1, 1);
        // Gives the objects just created one frame before a test body touches them.
        Engine::Step(FrameSeconds);
    }
    // What is reset here is static and outlives the fixture, so leftovers would leak into the next
    // test. The phones go before the base fixture is torn down, closing their links first.
    void TearDown() override {
        FriendChatList::ResetForTests();
        ChatObjFriend::ResetForTests();
        phones.clear();
        QuorServerSocket::ResetForTests();
        Chat::ResetForTests();
        UnlockPop::ResetForTests();
        UnlockLine::ResetForTests();
        DevServerFixture::TearDown();
        Popups::ResetForTests();
        UIManager::ResetStatics();
        Game_panel::ResetStatics();
        UiLayout::ResetForTests();
        Resources::ResetForTests();
    }

    // Logs a guest in over HTTP, then opens a socket with the uuid and session token from the
    // reply. The link may still be pending on return; Play does the waiting. The reference stays
    // valid while more phones are added, because the vector holds pointers, but not past
    // phones.clear().
    OtherPhone& Phone(const std::string& guest) {
        const auto reply = devserver.Post(QuorServer::login, {{"validId", QuorServer::ValidId()},
                                                              {"userId", guest},
                                                              {"userPw", GuestPassword},
                                                              {"userLoginType", "guest"}});
        const Json login = Json::parse(reply ? reply->body : "", nullptr, false);
        auto phone = std::make_unique<OtherPhone>();
        phone->uuid = login.value("uuid", "");
        const std::string token = login.value("sessionToken", "");
        SocketIoClient::Options options;
        // The callback owns copies of uuid and token, so it can still be called after this
        // method's locals are gone.
        options.auth = [uuid = phone->uuid, token] { return Json{{"uuid", uuid}, {"token", token}}; };
        phone->client = std::make_unique<SocketIoClient>(devserver.SocketUrl(), options);
        // The unique_ptr is moved into phones below, but the object it owns stays put, so the
        // handlers can keep this plain pointer.
        OtherPhone* raw = phone.get();
        for (const char* event : {"publicchat", "privatechat", "publicbrag"})
            phone->client->On(event, [raw, event](const Json& args) {
                std::lock_guard lock(raw->mutex);
                raw->heard.push_back({{"event", event}, {"args", args}});
            });
        // Connects only after the handlers are registered, so that no early event goes unheard.
        phone->client->Connect();
        phones.push_back(std::move(phone));
        return *phones.back();
    }

    // Whether the chat socket knows each player's link; asked by the game's client.
    bool Online(const std::vector<std::string>& uuids) {
        const Outcome marks = Run([&](Outcome& o) { QuorServerFriend::CheckOnline(uuids, o.Success(), o.Fail()); });
        if (marks.successes.empty()) return false;
        const Json reply = Json::parse(marks.successes[0], nullptr, false);
        if (!reply.is_array()) return false;
        for (const Json& mark : reply)
            if (!mark.value("online", false)) return false;
        return true;
    }

    // Signs the game in as the guest and links its chat; the phones are linked too once this returns.
    void Play(const std::string& guest) {
        SignIn(guest);
        QuorServerSocket::ConnectChat();
        // SignIn has to come first, as the game's own uuid is read here.
        std::vector<std::string> everyone{QuorServer::userUUID};
        for (const auto& phone : phones) everyone.push_back(phone->uuid);
        ASSERT_TRUE(StepUntil([&] { return Online(everyone); }, 500));
    }

    // The chat line's tap; the pop-up then takes input.
    Chat& OpenChat() {
        EXPECT_TRUE(UiInput::TapButton("game_panel/chatButton"));
        // The tap alone is not enough: the pop-up gets a frame before its input is expected to be
        // usable.
        Engine::Step(FrameSeconds);
        Chat* pop = Chat::inst();
        EXPECT_TRUE(pop && pop->inputUsable);
        return *pop;
    }
    // Sets the field's text directly instead of simulating keys, then taps the button at the given
    // UI path, so sending runs through the button's own handler.
    static void Type(const ObjectRef<RichText>& input, const std::string& text, const char* send) {
        input->text = text;
        EXPECT_TRUE(UiInput::TapButton(send));
    }

    // The texts of the public rows shown, top to bottom, the own marked "me: ".
    static std::vector<std::string> Rows(const Chat& pop) {
        std::vector<std::string> rows;
        for (GameObject* row : pop.publicParent->children()) {
            // Rows are pooled, so inactive children may still carry an old line and are skipped.
            if (!row->activeSelf()) continue;
            const ChatObj& line = *row->GetComponent<ChatObj>();
            rows.push_back((line.mineObj->activeSelf() ? "me: " : "") + line.thisprotocol.chat);
        }
        return rows;
    }
    static std::vector<std::string> Texts(const std::deque<ChatRecieveProtocol>& list) {
        std::vector<std::string> texts;
        for (const ChatRecieveProtocol& record : list) texts.push_back(record.chat);
        return texts;
    }
    // Steps until the signed-in player's conversation list on the backend holds text: the peer stores what it
    // relays on its own time.
    bool PrivateListHolds(const std::string& text) {
        return StepUntil([&] {
            const Outcome list = Run([](Outcome& o) { QuorServer::GetPrivateChatList(o.Success(), o.Fail()); });
            return !list.successes.empty() && list.successes[0].find(text) != std::string::npos;
        }, 500);
    }
    // Every chat event the socket's peer received, as its argument's text.
    std::vector<std::string> PeerHeard() const {
        std::vector<std::string> said;
        // Matches on the event name, so publicchat and privatechat count but publicbrag does not.
        for (const Json& each : devserver.SocketEvents())
            if (each.value("event", "").find("chat") != std::string::npos) said.push_back(each["args"].dump());
        return said;
    }

    // Held by pointer so that growing the vector moves neither the objects the handlers write to
    // nor those the tests hold references to.
    std::vector<std::unique_ptr<OtherPhone>> phones;
};

// Follows one public exchange and one whisper through every stage: input field, relay, Chat's
// lists, visible rows, the backend's stored list and the friend pop-up's talk tab. The third phone
// is there to show what an outsider hears.
TEST_F(ChatPlayersTest, APublicLineReachesEveryoneAndAPrivateOneOnlyItsTwoPlayersFiledUnderTheOther) {
    OtherPhone& bo = Phone("chat-bo");
    OtherPhone& quiet = Phone("chat-quiet");
    Play("chat-ann");
    const std::string ann = QuorServer::userUUID;
    Chat& pop = OpenChat();

    Type(pop.publicchatInputField, "hello all", "publicChatPanel/sendBtn");
    // The field empties at the tap, before the relay has answered.
    EXPECT_EQ(pop.publicchatInputField->text, "");
    EXPECT_TRUE(Chat::publicChatList.empty()) << "no echo: the own line shows once relayed";
    // Each phone hears the relay on its own socket: wait for both before reading either.
    ASSERT_TRUE(StepUntil([&] {
        return Chat::publicChatList.size() == 1 && quiet.Heard("publicchat").size() == 1 &&
               bo.Heard("publicchat").size() == 1;
    }));
    EXPECT_EQ(bo.Heard("publicchat"), (std::vector<std::pair<std::string, std::string>>{{ann, "hello all"}}));
    bo.Say("publicchat", "hi ann");
    ASSERT_TRUE(StepUntil([] { return Chat::publicChatList.size() == 2; }));
    EXPECT_EQ(Rows(pop), (std::vector<std::string>{"me: hello all", "hi ann"}));

    // Ann opens Bo's conversation from his friend entry and whispers; Bo answers once he heard it.
    pop.SetActiveChat(ChatChannelType::Private);
    // Makes Bo the partner for the friend input, so the whisper typed next is addressed to his
    // uuid.
    pop.ShowChat(bo.uuid, "chat-bo");
    Type(pop.friendchatInputField, "psst", "friendChatPanel/friendSendBtn");
    // Waiting here fixes the order: if Bo answered earlier, his line could be relayed first and
    // the conversation would not read psst, psst back.
    ASSERT_TRUE(StepUntil([&] { return bo.Heard("privatechat").size() == 1; }));
    bo.Say("privatechat", "psst back", ann);
    // Indexing creates an empty entry for Bo if there is none, so this wait adds his key itself.
    // The size check further down then shows that nothing was filed under anybody else.
    ASSERT_TRUE(StepUntil([&] { return Chat::privateChatList[bo.uuid].size() == 2; }));
    const auto& conversation = Chat::privateChatList[bo.uuid];
    EXPECT_EQ(Texts(conversation), (std::vector<std::string>{"psst", "psst back"}));
    EXPECT_TRUE(conversation[0].isMine);
    EXPECT_EQ(conversation[1].fromUUID, bo.uuid);
    EXPECT_EQ(Chat::privateChatList.size(), 1u);
    EXPECT_TRUE(Data::pbData.newUserInfo.chatLatestTime.contains(bo.uuid));
    // A private line is relayed to both ends, so Bo also hears his own answer.
    EXPECT_EQ(bo.Heard("privatechat"),
              (std::vector<std::pair<std::string, std::string>>{{ann, "psst"}, {bo.uuid, "psst back"}}));
    // Something that must not happen cannot be waited for, so some frames pass to give a stray
    // relay the time to show up.
    StepAWhile();
    EXPECT_TRUE(quiet.Heard("privatechat").empty());
    EXPECT_EQ(Rows(pop).size(), 0u) << "the public rows went back to the pool";

    // The friend pop-up's talk tab: Bo's conversation row, online and unread, then the conversation itself.
    FriendChatList::rowParent = &GameObject::Create("conversations");
    ChatObjFriend::bubbleParent = &GameObject::Create("bubbles");
    // The talk tab loads what the backend has stored; asking too early could return "psst" as the
    // latest line, or no line at all.
    ASSERT_TRUE(PrivateListHolds("psst back"));
    FriendChatList::GetLatestChatList();
    // The row and its online mark are both awaited, as the row may exist before the mark is set.
    ASSERT_TRUE(StepUntil([] {
        return !FriendChatList::lists.empty() && FriendChatList::lists[0]->onlineIcon->sprite == "icon_online";
    }));
    FriendChatList& row = *FriendChatList::lists[0].Get();
    EXPECT_EQ(row.protocol->chat, "psst back");
    EXPECT_EQ(row.Peer(), bo.uuid);
    // The alarm is brought up to date by a frame, so one is stepped before reading it, and again
    // after the conversation was seen.
    Engine::Step(FrameSeconds);
    EXPECT_TRUE(row.alarmObj->activeSelf()) << "unread";
    ChatObjFriend::ShowLastChat(bo.uuid);
    // Opening the conversation records a seen time for Bo, which is what turns the alarm off
    // below.
    ASSERT_TRUE(StepUntil([&] { return Data::pbData.newUserInfo.chatLatestSeeTime.contains(bo.uuid); }));
    std::vector<std::string> bubbles;
    for (GameObject* bubble : ChatObjFriend::bubbleParent->children())
        if (bubble->activeSelf()) bubbles.push_back(bubble->GetComponent<ChatObjFriend>()->thisprotocol.chat);
    EXPECT_EQ(bubbles, (std::vector<std::string>{"psst", "psst back"}));
    Engine::Step(FrameSeconds);
    EXPECT_FALSE(row.alarmObj->activeSelf()) << "seen";
}

// Sends one public line, one boast and a private exchange, restarts the backend, then signs in as
// each player in turn with emptied local state, so whatever shows must have come from the stored
// history.
TEST_F(ChatPlayersTest, AfterARestartBothPlayersHistoriesLoadWithoutTheBoasts) {
    OtherPhone& bo = Phone("chat-bo");
    Play("chat-ann");
    const std::string ann = QuorServer::userUUID;
    Chat& pop = OpenChat();
    Type(pop.publicchatInputField, "before the restart", "publicChatPanel/sendBtn");
    bo.Say("publicbrag", "2,15,0");
    pop.SetActiveChat(ChatChannelType::Private);
    pop.ShowChat(bo.uuid, "chat-bo");
    Type(pop.friendchatInputField, "see you", "friendChatPanel/friendSendBtn");
    // Both relays are awaited so that the boast has passed through the peer before the restart;
    // otherwise its absence from the history would prove nothing.
    ASSERT_TRUE(StepUntil([&] { return bo.Heard("privatechat").size() == 1 && bo.Heard("publicbrag").size() == 1; }));
    bo.Say("privatechat", "see you too", ann);
    ASSERT_TRUE(PrivateListHolds("see you too"));

    // The conversation's latest line is Bo's: unread for Ann, his own for him.
    const struct {
        std::string guest, other;
        bool unread;
    } players[] = {{"chat-ann", bo.uuid, true}, {"chat-bo", ann, false}};
    ASSERT_TRUE(devserver.Restart());
    phones.clear();
    QuorServerSocket::ResetForTests();
    for (const auto& [guest, other, unread] : players) {
        SCOPED_TRACE(guest);
        // Chat and the player data are emptied for each player, so the second cannot pass on what
        // the first one loaded.
        Chat::ResetForTests();
        Data::Reset();
        SignIn(guest);
        Chat::ChatInit();
        // The public list can fill while other requests are still open, so the wait also requires
        // that none is left; the unread check below needs the private history as well.
        ASSERT_TRUE(StepUntil([] { return !Chat::publicChatList.empty() && !QuorServer::processingList.size(); }));
        EXPECT_EQ(Texts(Chat::publicChatList), std::vector<std::string>{"before the restart"});
        // Unread shows as an entry in chatLatestTime: Ann gets one because the last line came from
        // Bo, while Bo gets none because that line is his own.
        EXPECT_EQ(Data::pbData.newUserInfo.chatLatestTime.contains(other), unread);
        EXPECT_EQ(Game_panel::Instance()->chatButton->gameObject().GetComponent<ChatLine>()->chattxt->PlainText(),
                  "before the restart");
    }
}

// Bo has published his profile as Bo; Ann blocks him from his line's menu and lets him back in from the ignore list.
TEST_F(ChatPlayersTest, ABlockedPlayersNewLinesStayHiddenUntilTheIgnoreListLetsHimBackIn) {
    SignIn("chat-bo");
    // Bo's phone sends an empty nick, so the name in the ignore list has to come from this
    // published profile.
    QuorServer::userNickname = "Bo";
    Friend::UpdateMyPublicData();
    // The profile must be stored before the game signs in as somebody else.
    ASSERT_TRUE(StepUntil([] { return QuorServer::processingList.empty(); }));
    OtherPhone& bo = Phone("chat-bo");
    Play("chat-ann");
    Chat& pop = OpenChat();
    // Waits for the stored list to grow by exactly one, which also works for a blocked sender
    // because hidden lines are counted there too.
    const auto says = [&](const std::string& text) {
        const std::size_t heard = Chat::publicChatList.size();
        bo.Say("publicchat", text);
        EXPECT_TRUE(StepUntil([&] { return Chat::publicChatList.size() == heard + 1; })) << text;
    };

    says("first");
    // Only "first" is shown at this point, so the path can mean no other row.
    ASSERT_TRUE(UiInput::TapButton("publicList/content/chatObj"));
    ASSERT_TRUE(UiInput::TapButton("chatConfigPop/panel/banButton"));
    EXPECT_EQ(Data::pbData.newUserInfo.friendBanList, std::vector<std::string>{bo.uuid});
    says("second");
    EXPECT_EQ(Rows(pop), std::vector<std::string>{"first"});

    ASSERT_TRUE(UiInput::TapButton("publicChatPanel/publicViewBtn1"));
    // The list fills some frames after its tab is tapped, so the row is taken only once it exists.
    ASSERT_TRUE(StepUntil([&] { return !pop.banLists.empty(); }));
    const ChatBanList& row = *pop.banLists[0].Get();
    EXPECT_EQ(row.banNameText->text->text, "Bo");
    EXPECT_FALSE(pop.publicViews[0]->activeSelf());
    ASSERT_TRUE(UiInput::TapButton("chatBanList/unbanButton"));
    EXPECT_TRUE(Data::pbData.newUserInfo.friendBanList.empty());
    // The row object is hidden rather than destroyed, so the reference to it can still be read.
    EXPECT_FALSE(row.gameObject().activeSelf());
    EXPECT_EQ(UIManager::Instance()->public_popup_panel->infoText->text->text, "You have unblocked Bo.");
    ASSERT_TRUE(UiInput::TapButton("publicChatPanel/publicViewBtn0"));
    says("third");
    EXPECT_EQ(Rows(pop), (std::vector<std::string>{"first", "third"}));
}

// Presses send twice with the same code and compares the totals with those before the first press,
// so the second press must add nothing.
TEST_F(ChatPlayersTest, TheWelcomeCouponTypedInTheChatGrantsOnceThenIsAlreadyUsedAndIsNeverSent) {
    Play("chat-coupon");
    Chat& pop = OpenChat();
    NewUserInfo& user = Data::pbData.newUserInfo;
    const int64_t gold = user.gold;
    const int64_t diamonds = user.diamond;
    Pubilc_popup_panel& box = *UIManager::Instance()->public_popup_panel.Get();
    // Expected state after each press: the reward is added once, so both rows hold the same
    // totals. An empty message means the notice box stays closed.
    const struct {
        int64_t gold, diamonds;
        std::string message;
    } presses[] = {{gold + 1000, diamonds + 100, ""}, {gold + 1000, diamonds + 100, "Already used"}};
    for (const auto& press : presses) {
        // Closes the box first, so that a notice left from the press before cannot be taken for
        // this one's.
        box.SetVisiblePanel(0, "", "");
        Type(pop.publicchatInputField, WelcomeCoupon, "publicChatPanel/sendBtn");
        ASSERT_TRUE(StepUntil([] { return !InFlight(QuorServer::useCoupon); }));
        EXPECT_EQ(user.gold, press.gold);
        EXPECT_EQ(user.diamond, press.diamonds);
        EXPECT_EQ(box.gameObject().activeSelf() ? box.infoText->text->text : "", press.message);
        EXPECT_EQ(pop.publicchatInputField->text, WelcomeCoupon) << "the public input keeps the code";
    }
    // Leaves time for a wrongly sent code to reach the peer before its absence is checked.
    StepAWhile();
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(PeerHeard().empty()) << PeerHeard().front();
    EXPECT_TRUE(Chat::publicChatList.empty());
}
}  // namespace
