/*
 * Shows the open private conversation as a stack of reused bubbles. ShowLastChat sets the static
 * target, fetches the history, files it into Chat::privateChatList and refills the bubbles, and
 * AddChat later appends a line that belongs to the same target. Both take bubbles from GetList,
 * fill them through Show and end with StackBubbles, which lays out the active ones in sibling
 * order. Bubble list, parent and target are static, so one conversation is open at a time.
 */
#include "social/ChatObjFriend.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "backend/QuorServer.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "growth/GrowthUi.h"
#include "social/Chat.h"
#include "social/ChatConfigPop.h"
#include "social/ChatRowParts.h"

namespace {
// The bubbles shown, top to bottom, one under the other.
void StackBubbles() {
    GameObject* parent = ChatObjFriend::bubbleParent.Get();
    if (!parent) return;
    // Counts active bubbles, so a hidden one leaves no gap: with the second of three hidden, the
    // third takes slot 1.
    int shown = 0;
    for (GameObject* bubble : parent->children())
        if (bubble->activeSelf()) GrowthUi::PlaceInGrid(RectTransform::Of(*bubble), shown++, "ChatObjFriend.grid");
    RectTransform::Of(*parent).sizeDelta.y = GrowthUi::GridHeight(shown, "ChatObjFriend.grid");
}
}  // namespace

void ChatObjFriend::Template(GameObject& root) {
    root.name = "chatObjFriend";
    ChatObjFriend& bubble = root.AddComponent<ChatObjFriend>();
    root.AddComponent<Image>().sprite = "chat_row";
    root.AddComponent<Button>().onClick.AddListener(GrowthUi::On(bubble, [](ChatObjFriend& live) { live._OnClick(); }));
    // The parts refer to the bubble's own vectors. "mine" is added before "your", which makes
    // index 0 the own variant, and times stays null because bubbles show no time.
    const ChatRowParts::Parts parts{bubble.profiles, bubble.names, bubble.chats};
    bubble.mineObj = &ChatRowParts::AddVariant(root, "ChatObjFriend", "mine", parts);
    bubble.yourObj = &ChatRowParts::AddVariant(root, "ChatObjFriend", "your", parts);
}

void ChatObjFriend::ShowLastChat(const std::string& partner) {
    target = partner;
    QuorServer::GetPrivateChatDetail(
        partner,
        [partner](const std::string& reply) {
            // The target may have moved to another partner while the request ran; a late reply
            // would then overwrite the bubbles of the conversation now open.
            if (partner != target) return;
            Chat::privateChatList[partner].clear();
            for (const ObjectRef<ChatObjFriend>& bubble : lists)
                if (ChatObjFriend* live = bubble.Get()) live->gameObject().SetActive(false);
            SetLastChatData(reply);
            // The conversation is kept oldest first; bubbles fill newest first, each moving to the top, so the
            // oldest ends on top.
            const std::deque<ChatRecieveProtocol>& conversation = Chat::privateChatList[partner];
            for (std::size_t i = 0; i < conversation.size(); ++i)
                Show(GetList(i), conversation[conversation.size() - 1 - i]);
            StackBubbles();
            Data::pbData.newUserInfo.chatLatestSeeTime[partner] = Chat::ServerUtcTicks();
        },
        [](const std::string& error) { Debug::Log("chat: the conversation failed: " + error); });
}

void ChatObjFriend::SetLastChatData(const std::string& reply) {
    // With exceptions switched off, a malformed reply parses to a discarded value. That is no
    // array, so nothing is filed.
    const nlohmann::json entries = nlohmann::json::parse(reply, nullptr, false);
    if (!entries.is_array()) return;
    // Newest first: filed from the end, so the conversation keeps arrival order and its bound drops the oldest.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        if (std::optional<ChatRecieveProtocol> record = Chat::HistoryRecord(*entry)) Chat::FilePrivate(std::move(*record));
}

void ChatObjFriend::AddChat(const ChatRecieveProtocol& message) {
    // The partner is the receiver of an own line and the sender of any other. The empty target is
    // ruled out below, since it would match a line whose UUID is empty too.
    const bool open = message.isMine ? message.toUUID == target : message.fromUUID == target;
    if (!open || target.empty()) return;
    const std::size_t size = Chat::privateChatList[target].size();
    // The index counts the new line as filed already: with four bubbles shown and five lines
    // stored, bubble 4 is the next one.
    ChatObjFriend& bubble = GetList(size > 0 ? size - 1 : 0);
    Show(bubble, message);
    // SetChat has moved the bubble to the top, as the history fill needs. A new line belongs at
    // the bottom, and the stacking reads that order.
    bubble.gameObject().SetAsLastSibling();
    StackBubbles();
}

ChatObjFriend& ChatObjFriend::GetList(std::size_t index) {
    // Makes at most one bubble a call, so indexes should rise by one from 0. With three bubbles,
    // index 3 makes the fourth; once there are MaxBubbles, nothing more is made.
    if (index >= std::min(lists.size(), MaxBubbles - 1) && lists.size() < MaxBubbles) {
        GameObject& made = GameObject::Instantiate(Template, bubbleParent.Get());
        made.SetActive(false);
        lists.emplace_back(made.GetComponent<ChatObjFriend>());
    }
    return *lists[std::min(index, lists.size() - 1)].Get();
}

void ChatObjFriend::Show(ChatObjFriend& bubble, const ChatRecieveProtocol& message) {
    bubble.SetChat(message);
    bubble.gameObject().SetActive(true);
}

void ChatObjFriend::SetChat(const ChatRecieveProtocol& message) {
    thisprotocol = message;
    ChatRowParts::Fill({profiles, names, chats}, message.profile,
                       RichText::Escape(LanguageManager::GetDefaultNick(message.nick)), RichText::Escape(message.chat));
    hl = message.isMine ? Margins{0, MINEPADDING} : Margins{MINEPADDING, 0};
    if (message.isMine) {
        ChatRowParts::ShowVariant(mineObj.Get(), yourObj.Get(), hl.left, hl.right);
    } else {
        ChatRowParts::ShowVariant(yourObj.Get(), mineObj.Get(), hl.left, hl.right);
    }
    gameObject().SetAsFirstSibling();
}

void ChatObjFriend::_OnClick() {
    ChatConfigPop::Open(thisprotocol);
}

void ChatObjFriend::ResetForTests() {
    lists.clear();
    bubbleParent = nullptr;
    target.clear();
}
