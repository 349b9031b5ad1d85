#pragma once
#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "backend/ChatRecieveProtocol.h"
#include "social/ChatChannelType.h"
#include "social/ChatQueue.h"

// The chat: public lines, private messages filed by partner, and summon boasts shown on the top bar's ticker.
// The socket's thread only fills the three queues; the game manager starts the chat once and polls it every
// frame, taking at most one record from each queue, and only there is game state touched. Other players' texts
// are untrusted: the lists, the conversations, texts, nicks and the saved chat times are bounded, the oldest
// dropped, and views show texts escaped.
class Chat {
public:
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

    static inline int inits = 0;
    static inline int polls = 0;

    // The game scene's start: the public history, then the private times, then the chat line's last public line.
    static void ChatInit();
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

    static void ResetForTests();

private:
    static void OnPublic(ChatRecieveProtocol record);
    static void OnPrivate(ChatRecieveProtocol record);
    static void OnBrag(const ChatRecieveProtocol& record);
    static void AppendPublic(ChatRecieveProtocol record);
    static std::string RankLabel();
    static void NoteChatTime(std::map<std::string, int64_t>& times, const std::string& peer, int64_t ticks);
};
