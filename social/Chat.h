#pragma once
#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "backend/ChatRecieveProtocol.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "social/ChatChannelType.h"
#include "social/ChatQueue.h"
#include "ui/Popups.h"
#include "ui/TextMeshPro_OutlineObject.h"

class ChatBanList;
class ChatObj;

// The chat: public lines, private messages filed by partner, and summon boasts shown on the top bar's ticker.
// The socket's thread only fills the three queues; the game manager starts the chat once and polls it every
// frame, taking at most one record from each queue, and only there is game state touched. Other players' texts
// are untrusted: the lists, the conversations, texts, nicks and the saved chat times are bounded, the oldest
// dropped, and views show texts escaped.
// The pop-up shows the public list (the newest 30 lines in pooled rows) and the ignore list, and sends on the
// public or, from a friend's conversation, the private channel; its input works only once the chat is unlocked.
class Chat final : public Popups {
public:
    static constexpr const char* Name = "chatPop";
    static constexpr int SortOrder = 50;
    static constexpr const char* SendMessage = "Send Message";
    static constexpr const char* OpensAfter = "This content opens after STAGE {0}";
    static constexpr int ChatMission = 12;

    // The public list and each conversation keep their newest lines.
    static constexpr std::size_t MaxLines = 30;
    static constexpr std::size_t MaxConversations = 100;
    // Per peer saved chat times; the peers with the oldest times go first.
    static constexpr std::size_t MaxChatTimes = 200;
    // In bytes, cut at a whole UTF-8 character.
    static constexpr std::size_t MaxTextLength = 200;
    static constexpr std::size_t MaxNickLength = 40;
    static constexpr std::size_t MaxRankLength = 8;
    static constexpr const char* NewRank = "NEW";
    // Grade index 0 to 4.
    static constexpr const char* GradeColors[] = {"#DDDDDD", "#73ECCB", "#9970DB", "#FFD963", "#FF5D59"};
    static constexpr const char* BragText =
        "<color=#5DEC7E>{0}</color> has obtained <color={1}>{2} grade</color> {3}.";

    static inline ChatQueue<ChatRecieveProtocol> publicChatQueue;
    static inline ChatQueue<ChatRecieveProtocol> privateChatQueue;
    static inline ChatQueue<ChatRecieveProtocol> bragChatQueue;

    // Oldest first.
    static inline std::deque<ChatRecieveProtocol> publicChatList;
    // Peer uuid -> that conversation in arrival order.
    static inline std::map<std::string, std::deque<ChatRecieveProtocol>> privateChatList;
    static inline ChatChannelType channelType = ChatChannelType::None;
    // The friend private sends go to.
    static inline std::string targetIndate;

    // The screen.
    ObjectRef<RectTransform> panelRect;
    float screensize = 0;
    int laststage = -1;
    // The main input is the public panel's editor; the friend panel has its own.
    ObjectRef<RichText> inputFieldEditor;
    ObjectRef<RichText> friendchatInputField;
    ObjectRef<RichText> publicchatInputField;
    ObjectRef<Button> sendBtn;
    ObjectRef<Button> friendSendBtn;
    ObjectRef<RichText> chatTempText;
    ObjectRef<GameObject> publicChatPanel;
    ObjectRef<GameObject> friendChatPanel;
    ObjectRef<TextMeshPro_OutlineObject> chatTitle;
    ObjectRef<TextMeshPro_OutlineObject> chatText;
    ObjectRef<TextMeshPro_OutlineObject> ignoreChatListText;
    ObjectRef<TextMeshPro_OutlineObject> friendChatTextTitle;
    // Public rows: made under chatPrent, shown under publicParent, parked under offParent.
    Prefab chatPrefab;
    ObjectRef<GameObject> chatPrent;
    ObjectRef<GameObject> publicParent;
    ObjectRef<GameObject> offParent;
    std::deque<ObjectRef<ChatObj>> chatQueue;
    // In display order, at most MaxLines.
    std::vector<ObjectRef<ChatObj>> objList;
    // 0 the public list, 1 the ignore list; sprite 0 marks the chosen view's button.
    std::vector<ObjectRef<GameObject>> publicViews;
    std::vector<ObjectRef<Image>> publicViewBtns;
    std::vector<std::string> publicViewSprites{"button_yellow", "button_gray"};
    ObjectRef<GameObject> banListParent;
    Prefab banListPrefab;
    std::vector<ObjectRef<ChatBanList>> banLists;

    static void Template(GameObject& root);
    // The scene's pop-up, created by the registry on first use; nullptr without a registry.
    static Chat* inst();

    void SetActiveChat(ChatChannelType type);
    // The public channel: the stored public lines again, newest at the bottom; counts the chat mission.
    void ShowChat();
    // A friend's conversation: private sends go to indate; counts the chat mission.
    void ShowChat(const std::string& indate, const std::string& nick);
    // One public row, unless its sender is blocked; past MaxLines rows the oldest goes back to the pool.
    void ShowPublicChat(const ChatRecieveProtocol& message);
    ChatObj& GetChatObject();
    void OffChatObject(ChatObj& row);
    void ShowBanList();
    ChatBanList& InstantiateBanList();
    void _OnClickPublicView(int idx);
    void _OnClickExit();
    void _OnClickFriendExit();
    // The pop-up's inputs through the send steps below; nothing while the chat is locked.
    void PublicSendChat();
    void SendChat();
    // Whether the inputs take text: the chat content is unlocked.
    bool inputUsable = false;

    void Show(int sortOrder) override;
    void Update() override;

    // A friend's private line, to the friend pop-up's open conversation.
    static void ShowFriendChat(const ChatRecieveProtocol& message);
    // A sender on the player's ignore list; the player's own lines never are.
    static bool IsBlocked(const ChatRecieveProtocol& message);
    // The server clock as chat instants count it (UTC ticks).
    static int64_t ServerUtcTicks();
    // How long ago a chat instant was, by the server clock.
    static std::string Ago(int64_t ticks);

    static inline int inits = 0;
    static inline int polls = 0;

    // The game scene's start: the friend pop-up's talk tab gets the chat's views, then the public history, the
    // private times and the chat line's last public line.
    static void ChatInit();
    // Fills the friend pop-up's view slots with the conversation list, the conversation and the private chat.
    static void HandFriendViews();
    static void LoadChat();
    static void LoadPrivateChat();
    // The history replies: the public array newest first, the private list's latest time per sender.
    static void OnPublicHistory(const std::string& reply);
    static void OnPrivateList(const std::string& reply);

    // Each frame: one public, one private and one boast record, in that order.
    static void UpdateChatPoll();

    // The send steps of the public and the friend input. A refused text stays; a coupon is redeemed instead of
    // sent (public keeps its text, private clears it); the public line goes out only on a Public or Private
    // channel. There is no local echo: the server relays the player's own line back.
    static void PublicSendChat(std::string& input);
    static void SendChat(std::string& input);

    // The ticker text of a boast, or nullopt for a bad one (no number, unknown kind, type or id, grade off the
    // colours).
    static std::optional<std::string> BragNotice(const ChatRecieveProtocol& record);
    // The record with its texts cut to their bounds.
    static ChatRecieveProtocol Bounded(ChatRecieveProtocol record);
    // An instant read from a history date: UTC as the backend writes it.
    static std::optional<int64_t> PostingTicks(const std::string& postingDate);
    // One entry of a history reply as a record stamped with its posting date; nullopt for an entry that does
    // not read.
    static std::optional<ChatRecieveProtocol> HistoryRecord(const nlohmann::json& entry);
    // Files a private record under its partner, within the bounds; the conversation, or nullptr when the record
    // is neither from nor to the player.
    static std::deque<ChatRecieveProtocol>* FilePrivate(ChatRecieveProtocol record);

    static void ResetForTests();

private:
    static void OnPublic(ChatRecieveProtocol record);
    static void OnPrivate(ChatRecieveProtocol record);
    static void OnBrag(const ChatRecieveProtocol& record);
    static void AppendPublic(ChatRecieveProtocol record);
    static std::string RankLabel();
    static void NoteChatTime(std::map<std::string, int64_t>& times, const std::string& peer, int64_t ticks);
};
