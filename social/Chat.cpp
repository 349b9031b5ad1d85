/*
 * Receives, stores and sends chat. ChatInit asks the backend for the public history and the list
 * of private messages; live messages arrive through three queues that UpdateChatPoll empties step
 * by step on the frame side. Public lines go into one bounded list, private ones into a bounded
 * conversation per peer, and boasts become a notice without being stored. Views are told after a
 * record is filed, so they get the shortened copy. The two send methods refuse bad words and
 * handle coupons before anything reaches the socket.
 */
#include "social/Chat.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "backend/ChatSendProtocol.h"
#include "backend/Coupon.h"
#include "backend/QuorServer.h"
#include "backend/QuorServerSocket.h"
#include "backend/ServerManager.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/DateText.h"
#include "data/LanguageManager.h"
#include "engine/core/Debug.h"
#include "engine/text/Formatter.h"
#include "engine/ui/RichText.h"
#include "social/BadWord.h"
#include "social/ChatLine.h"
#include "social/RankTableData.h"
#include "ui/AlarmRed.h"
#include "ui/Top_panel.h"

namespace {
NewUserInfo& Player() {
    return Data::pbData.newUserInfo;
}

// At most limit bytes, never ending inside a UTF-8 character.
void Cut(std::string& text, std::size_t limit) {
    if (text.size() <= limit) return;
    // text[end] is the first byte to be dropped; if it continues a character, the cut moves back
    // to that character's first byte. With limit 4, "abc" followed by a two-byte character has a
    // continuation byte at index 4, so end becomes 3 and "abc" remains.
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
}

// Expects the oldest entry at the front, so new ones must be added at the back.
template <typename T>
void KeepNewest(std::deque<T>& list, std::size_t limit) {
    while (list.size() > limit) list.pop_front();
}

// The whole text must be one number that fits an int: an empty text, "12x", " 5" or an overflow
// gives nullopt.
std::optional<int> Number(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Keeps empty parts, so the count is the number of commas plus one: "1,,3" gives three parts and
// an empty text gives one. For the last part the length wraps to a huge value, which substr limits
// to the end of the text.
std::vector<std::string> SplitCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) return parts;
        start = comma + 1;
    }
}

// What a boast needs from an item row, copied out so that the different row types can be handled
// alike.
struct Named {
    std::string grade;
    int gradeIndex = 0;
    std::string name;
};

// The row at the id's position, only when it really has that id (the converters give the id back for none).
template <typename T>
const T* RowOf(const std::vector<T>& list, int id) {
    const int position = DBManager::GetConvertEquipmentIndex(list, id);
    if (position < 0 || position >= static_cast<int>(list.size()) || list[position].index != id) return nullptr;
    return &list[position];
}

template <typename T>
std::optional<Named> NamedByTranslation(const T* row) {
    if (!row) return std::nullopt;
    return Named{row->grade, row->gradeIndex, row->NameTranslate()};
}

template <typename T>
std::optional<Named> NamedByWord(const T* row) {
    if (!row) return std::nullopt;
    return Named{row->grade, row->gradeIndex, LanguageManager::TranslateSingleWord(row->equipmentName)};
}

// kind chooses the table, and type matters only for kind 2, where it chooses among weapons, armor
// and accessories. A boast of "2,15,1" therefore looks for id 15 in armorList. An unknown kind,
// type or id gives nullopt.
std::optional<Named> BragItem(int kind, int id, int type) {
    const DBManager* store = DBManager::Instance();
    if (!store) return std::nullopt;
    switch (kind) {
        case 0: return NamedByTranslation(RowOf(store->puppyInfoList, id));
        case 1: return NamedByTranslation(RowOf(store->mateDataList, id));
        case 2:
            if (type == 0) return NamedByWord(RowOf(store->weaponList, id));
            if (type == 1) return NamedByWord(RowOf(store->armorList, id));
            if (type == 2) return NamedByWord(RowOf(store->accessoryList, id));
            return std::nullopt;
        case 3: return NamedByTranslation(RowOf(store->skillDataList, id));
        default: return std::nullopt;
    }
}
}  // namespace

void Chat::ChatInit() {
    ++inits;
    HandFriendViews();
    LoadChat();
    LoadPrivateChat();
    // Covers lines already in the list; OnPublicHistory makes the same call itself when it handles
    // a reply.
    if (!publicChatList.empty() && ChatLine::Newchat) {
        ChatLine::Newchat(publicChatList.back(), ChatChannelType::Public, {}, {});
    }
}

void Chat::LoadChat() {
    QuorServer::GetPublicChat(OnPublicHistory,
                              [](const std::string& error) { Debug::Log("chat: the public history failed: " + error); });
}

void Chat::LoadPrivateChat() {
    // A failure is ignored here: the list only refreshes the times of the last messages, and the
    // known ones stay.
    QuorServer::GetPrivateChatList(OnPrivateList, [](const std::string&) {});
}

std::optional<int64_t> Chat::PostingTicks(const std::string& postingDate) {
    // The backend writes UTC with a "Z"; DateText::Parse would turn that into device time.
    if (const auto utc = DateText::ParseExact(postingDate, DateText::UtcPattern)) return utc->Ticks();
    if (const auto other = DateText::TryParse(postingDate)) return other->Ticks();
    return std::nullopt;
}

std::optional<ChatRecieveProtocol> Chat::HistoryRecord(const nlohmann::json& entry) {
    // The checks must come before the lookup, because reading a missing key of a const json object
    // is undefined.
    if (!entry.is_object() || !entry.contains("postingDate") || !entry["postingDate"].is_string()) return std::nullopt;
    const std::optional<int64_t> ticks = PostingTicks(entry["postingDate"].get<std::string>());
    if (!ticks) return std::nullopt;
    return ChatRecieveProtocol::Parse(entry, QuorServer::userUUID, *ticks);
}

void Chat::OnPublicHistory(const std::string& reply) {
    // With exceptions turned off, a malformed reply becomes a discarded value, which the array
    // test below rejects.
    const nlohmann::json entries = nlohmann::json::parse(reply, nullptr, false);
    if (!entries.is_array()) {
        Debug::Log("chat: the public history is no list");
        return;
    }
    // Newest first: read from the end so the list ends with the newest line.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        if (std::optional<ChatRecieveProtocol> record = HistoryRecord(*entry)) AppendPublic(std::move(*record));
    // Called once for the newest line after the whole history is in, not for each line.
    if (!publicChatList.empty() && ChatLine::Newchat) {
        ChatLine::Newchat(publicChatList.back(), ChatChannelType::Public, {}, {});
    }
}

// Takes only the sender and the time from each entry and files no message text. The player's own
// messages and entries without a readable date are skipped, and one bad entry does not stop the
// others.
void Chat::OnPrivateList(const std::string& reply) {
    const nlohmann::json entries = nlohmann::json::parse(reply, nullptr, false);
    if (!entries.is_array()) return;
    std::map<std::string, int64_t>& latest = Player().chatLatestTime;
    for (const nlohmann::json& entry : entries) {
        if (!entry.is_object()) continue;
        const auto from = entry.find("fromUUID");
        const auto date = entry.find("postingDate");
        if (from == entry.end() || date == entry.end() || !from->is_string() || !date->is_string()) continue;
        const std::string peer = from->get<std::string>();
        if (peer == QuorServer::userUUID) continue;
        const std::optional<int64_t> ticks = PostingTicks(date->get<std::string>());
        if (!ticks) continue;
        const auto known = latest.find(peer);
        // The entries may come in any order, since only a later time replaces the known one: with
        // 100 known, 90 is ignored and 110 is stored.
        if (known == latest.end() || known->second < *ticks) NoteChatTime(latest, peer, *ticks);
    }
    AlarmRed::Check();
}

// Applied to a record before it is stored or shown, so long texts from others cannot grow the
// lists. The limits count bytes, not characters.
ChatRecieveProtocol Chat::Bounded(ChatRecieveProtocol record) {
    Cut(record.nick, MaxNickLength);
    Cut(record.rank, MaxRankLength);
    Cut(record.chat, MaxTextLength);
    return record;
}

void Chat::AppendPublic(ChatRecieveProtocol record) {
    publicChatList.push_back(Bounded(std::move(record)));
    KeepNewest(publicChatList, MaxLines);
}

// Stores the time even if it is older than the known one; a caller that wants the latest has to
// compare first. Beyond the limit the peer with the smallest time is dropped, which can be the one
// just added.
void Chat::NoteChatTime(std::map<std::string, int64_t>& times, const std::string& peer, int64_t ticks) {
    times[peer] = ticks;
    while (times.size() > MaxChatTimes) {
        times.erase(std::min_element(times.begin(), times.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; }));
    }
}

void Chat::UpdateChatPoll() {
    ++polls;
    // The socket's thread stamps arrivals with the server clock as this frame knows it. That clock reads device
    // time, chat instants are UTC.
    QuorServerSocket::PublishServerClock(DateTime(ServerUtcTicks()));
    // Takes at most one record from each queue per call, so a burst of messages is spread over
    // several frames.
    if (std::optional<ChatRecieveProtocol> record = publicChatQueue.TryDequeue()) OnPublic(std::move(*record));
    if (std::optional<ChatRecieveProtocol> record = privateChatQueue.TryDequeue()) OnPrivate(std::move(*record));
    if (std::optional<ChatRecieveProtocol> record = bragChatQueue.TryDequeue()) OnBrag(*record);
}

void Chat::OnPublic(ChatRecieveProtocol record) {
    AppendPublic(std::move(record));
    // record has been moved from, so the views get the stored line at the back of the list.
    if (Chat* pop = inst()) pop->ShowPublicChat(publicChatList.back());
    if (ChatLine::Newchat) ChatLine::Newchat(publicChatList.back(), ChatChannelType::Public, {}, {});
}

void Chat::OnPrivate(ChatRecieveProtocol record) {
    // Copied first, because the record is moved into the conversation on the next line.
    const int64_t ticks = record.sendMsgTime;
    std::deque<ChatRecieveProtocol>* conversation = FilePrivate(std::move(record));
    if (!conversation) return;
    const ChatRecieveProtocol& filed = conversation->back();
    NoteChatTime(Player().chatLatestTime, filed.isMine ? filed.toUUID : filed.fromUUID, ticks);
    ShowFriendChat(filed);
}

// Returns the conversation with the new message at its back, or nullptr when the message was not
// filed. The peer is the other side: the receiver of an own message, the sender of any other.
std::deque<ChatRecieveProtocol>* Chat::FilePrivate(ChatRecieveProtocol record) {
    // Another pair's message has no place in this player's conversations.
    if (!record.isMine && record.toUUID != QuorServer::userUUID) return nullptr;
    const std::string peer = record.isMine ? record.toUUID : record.fromUUID;
    if (peer.empty()) return nullptr;
    // Only a new peer can force a conversation out; a message for a known one never does.
    if (!privateChatList.contains(peer) && privateChatList.size() >= MaxConversations) {
        // The conversation heard from longest ago makes room; one opened but still empty first.
        const auto heard = [](const auto& entry) {
            return entry.second.empty() ? std::numeric_limits<int64_t>::min() : entry.second.back().sendMsgTime;
        };
        const auto oldest = std::min_element(privateChatList.begin(), privateChatList.end(),
                                             [&heard](const auto& a, const auto& b) { return heard(a) < heard(b); });
        privateChatList.erase(oldest);
    }
    std::deque<ChatRecieveProtocol>& conversation = privateChatList[peer];
    conversation.push_back(Bounded(std::move(record)));
    KeepNewest(conversation, MaxLines);
    return &conversation;
}

// Builds the notice from a text of the form "kind,id,type". The names come from this game's own
// tables, so the sender chooses an item but not its wording. Anything that does not resolve to a
// known row gives nullopt.
std::optional<std::string> Chat::BragNotice(const ChatRecieveProtocol& record) {
    const std::vector<std::string> fields = SplitCommas(record.chat);
    if (fields.size() != 3) return std::nullopt;
    const std::optional<int> kind = Number(fields[0]);
    const std::optional<int> id = Number(fields[1]);
    const std::optional<int> type = Number(fields[2]);
    if (!kind || !id || !type) return std::nullopt;
    const std::optional<Named> item = BragItem(*kind, *id, *type);
    // gradeIndex is used below as an index into GradeColors, so it must be within 0 to 4.
    if (!item || item->gradeIndex < 0 || item->gradeIndex > 4) return std::nullopt;
    // The nick is the one piece of free text in the notice: it is cut to its limit first and
    // escaped afterwards, so the cut cannot split an escape sequence and the nick cannot bring in
    // markup.
    ChatRecieveProtocol bounded = Bounded(record);
    return Formatter::Format(LanguageManager::TranslateSingleWord(BragText),
                             {RichText::Escape(LanguageManager::GetDefaultNick(bounded.nick)),
                              GradeColors[item->gradeIndex], item->grade, item->name});
}

void Chat::OnBrag(const ChatRecieveProtocol& record) {
    const std::optional<std::string> notice = BragNotice(record);
    if (!notice) {
        Debug::LogWarning("chat: a boast naming no known item was dropped");
        return;
    }
    if (Top_panel* top = Top_panel::Instance()) top->AddSimpleNotice(Top_panel::SimpleNotice::Brag, *notice);
}

// rankCheck guards the lookup: it may be set only once the power ranking and the player's own row
// are there, as at() throws for a missing entry and targetMine is dereferenced.
std::string Chat::RankLabel() {
    if (!Player().rankCheck) return NewRank;
    return std::to_string(RankTableData::dic.at(QuorRankType::Power).targetMine->rank);
}

void Chat::PublicSendChat(std::string& input) {
    // A refused text stays in input, so the player can edit it. The empty test comes first and
    // spares the word check.
    if (input.empty() || !BadWord::Check(input)) return;
    if (Coupon::CheckCoupon(input, {})) return;
    const ChatSendProtocol record{input, QuorServer::userNickname, QuorServer::userUUID, "",
                                  Player().profileImageIndex, RankLabel()};
    if (channelType == ChatChannelType::Public || channelType == ChatChannelType::Private) {
        QuorServerSocket::SendChat(record.ToJson());
    }
    input.clear();
}

// The private counterpart of PublicSendChat: targetIndate goes where that method passes an empty
// string, and the record is sent as a whisper.
void Chat::SendChat(std::string& input) {
    if (input.empty() || !BadWord::Check(input)) return;
    if (Coupon::CheckCoupon(input, {})) {
        input.clear();
        return;
    }
    const ChatSendProtocol record{input, QuorServer::userNickname, QuorServer::userUUID, targetIndate,
                                  Player().profileImageIndex, RankLabel()};
    // The record must hold its own copy of the text, since input is emptied before ToJson runs.
    input.clear();
    QuorServerSocket::SendWhisper(record.ToJson());
}

// Resets the lists, queues, channel and counters, but leaves the ChatLine::Newchat hook as it is.
void Chat::ResetForTests() {
    for (ChatQueue<ChatRecieveProtocol>* queue : {&publicChatQueue, &privateChatQueue, &bragChatQueue}) queue->Clear();
    publicChatList.clear();
    privateChatList.clear();
    channelType = ChatChannelType::None;
    targetIndate.clear();
    inits = polls = 0;
}
