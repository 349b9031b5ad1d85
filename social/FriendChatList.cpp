/*
 * Keeps the list of private conversations, one row for each partner with his latest line. A load
 * switches the rows off, fills them from the backend's reply and then asks which partners are
 * online, so the marks arrive after the lines. The rows live in the static lists, and a row's
 * protocol is both its content and the sign that it is in use. Each row checks for unread lines on
 * every Update, and a tap hands its partner to the friend pop-up.
 */
#include "social/FriendChatList.h"

#include <nlohmann/json.hpp>

#include "backend/QuorServer.h"
#include "backend/QuorServerFriend.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "growth/GrowthUi.h"
#include "social/Chat.h"
#include "social/ChatRowParts.h"
#include "social/FriendPanelV2.h"
#include "social/ProfilePuppyObject.h"
#include "ui/UiLayout.h"

namespace {
// Tests both ends, so a partner's row is found whether its line was sent by him or to him.
bool Involves(const ChatRecieveProtocol& message, const std::string& uuid) {
    return message.fromUUID == uuid || message.toUUID == uuid;
}

// The text takes no raycasts, so a tap on it reaches the row's own button.
RichText& RowText(GameObject& root, const std::string& name) {
    RichText& text = UiLayout::AddPlaced<RichText>(root, name, "FriendChatList." + name);
    text.raycastTarget = false;
    return text;
}
}  // namespace

void FriendChatList::Template(GameObject& root) {
    root.name = "friendChatList";
    FriendChatList& row = root.AddComponent<FriendChatList>();
    root.AddComponent<Image>().sprite = "popup_box";
    root.AddComponent<Button>().onClick.AddListener(GrowthUi::On(row, [](FriendChatList& live) { live._OnClickChat(); }));
    row.gradeImage = &UiLayout::AddPlaced<Image>(root, "gradeImage", "FriendChatList.gradeImage");
    row.profileImage = &UiLayout::AddPlaced<Image>(row.gradeImage->gameObject(), "profileImage", "FriendChatList.profileImage");
    row.onlineIcon = &UiLayout::AddPlaced<Image>(root, "onlineIcon", "FriendChatList.onlineIcon");
    row.onlineIcon->sprite = row.onlineSprites[0];
    row.nickText = &RowText(root, "nickText");
    row.chatText = &RowText(root, "chatText");
    row.timetext = &RowText(root, "timetext");
    row.alarmObj = &UiLayout::AddPlaced<Image>(root, "alarmObj", "AlarmRed.redDot").gameObject();
    row.alarmObj->GetComponent<Image>()->sprite = "alarm_dot";
    row.alarmObj->SetActive(false);
}

void FriendChatList::GetLatestChatList() {
    // Off also clears protocol, so lines of an earlier load cannot match a partner in SetList.
    for (const ObjectRef<FriendChatList>& row : lists)
        if (FriendChatList* live = row.Get()) live->Off();
    QuorServer::GetPrivateChatList(
        [](const std::string& reply) {
            // With exceptions turned off, unreadable text parses to a discarded value, which is no
            // array; the rows then stay off.
            const nlohmann::json entries = nlohmann::json::parse(reply, nullptr, false);
            if (!entries.is_array()) return;
            std::vector<std::string> uuids;
            // SetList fills uuids with the partners it met, so it must run before the online
            // check.
            SetList(entries, uuids);
            CheckOnline(uuids);
        },
        [](const std::string&) {});
}

// For entries A at time 5, B at 7 and A at 9, row 0 takes A and row 1 takes B; the third entry
// finds A already in uuids and replaces row 0's line, because 5 is less than 9.
void FriendChatList::SetList(const nlohmann::json& entries, std::vector<std::string>& uuids) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::optional<ChatRecieveProtocol> record = Chat::HistoryRecord(entries[i]);
        if (!record) continue;
        const ChatRecieveProtocol message = Chat::Bounded(std::move(*record));
        const std::string peer = message.isMine ? message.toUUID : message.fromUUID;
        if (std::find(uuids.begin(), uuids.end(), peer) == uuids.end()) {
            uuids.push_back(peer);
            GetList(i).Setup(message);
            continue;
        }
        // Only the first row of this partner is considered: the loop ends there whether or not the
        // entry is newer. An equal time keeps the line already shown.
        for (const ObjectRef<FriendChatList>& row : lists) {
            FriendChatList* live = row.Get();
            if (!live || !live->protocol || !Involves(*live->protocol, peer)) continue;
            if (live->protocol->sendMsgTime < message.sendMsgTime) live->Setup(message);
            break;
        }
    }
}

FriendChatList& FriendChatList::GetList(std::size_t index) {
    // Rows are added until index exists or MaxRows is reached. Index 2 on an empty list makes rows
    // 0 to 2; index 40 makes 30 rows and returns row 29. At least one row exists afterwards, so
    // the size minus one below cannot wrap.
    while (index >= lists.size() && lists.size() < MaxRows) {
        GameObject& made = GameObject::Instantiate(Template, rowParent.Get());
        GrowthUi::PlaceInGrid(RectTransform::Of(made), static_cast<int>(lists.size()), "FriendChatList.grid");
        made.SetActive(false);
        lists.emplace_back(made.GetComponent<FriendChatList>());
    }
    // The height covers the rows made so far, hidden ones included.
    if (GameObject* parent = rowParent.Get())
        RectTransform::Of(*parent).sizeDelta.y = GrowthUi::GridHeight(static_cast<int>(lists.size()), "FriendChatList.grid");
    return *lists[std::min(index, lists.size() - 1)].Get();
}

void FriendChatList::CheckOnline(const std::vector<std::string>& uuids) {
    if (lists.empty()) return;
    QuorServerFriend::CheckOnline(
        uuids,
        [](const std::string& reply) {
            // Marks go back to offline before the reply is read, so a partner it leaves out, or a
            // reply that does not parse, shows as offline.
            for (const ObjectRef<FriendChatList>& row : lists)
                if (FriendChatList* live = row.Get())
                    if (Image* icon = live->onlineIcon.Get()) icon->sprite = live->onlineSprites[0];
            const nlohmann::json marks = nlohmann::json::parse(reply, nullptr, false);
            if (!marks.is_array()) return;
            for (const nlohmann::json& mark : marks) {
                if (!mark.is_object() || !mark.contains("uuid") || !mark.contains("online") || !mark["uuid"].is_string())
                    continue;
                const nlohmann::json& online = mark["online"];
                // Online may come as a JSON true or as the string "True"; other values count as
                // offline.
                const bool on = online == true || online == "True";
                for (const ObjectRef<FriendChatList>& row : lists) {
                    FriendChatList* live = row.Get();
                    if (!live || !live->protocol || !Involves(*live->protocol, mark["uuid"].get<std::string>())) continue;
                    if (Image* icon = live->onlineIcon.Get()) icon->sprite = live->onlineSprites[on ? 1 : 0];
                }
            }
        },
        [](const std::string& error) { Debug::Log("chat: the online check failed: " + error); });
}

void FriendChatList::Setup(const ChatRecieveProtocol& message) {
    if (Chat::IsBlocked(message)) return;
    protocol = message;
    if (Image* picture = profileImage.Get()) picture->sprite = ChatRowParts::ProfileSprite(message.profile);
    if (Image* frame = gradeImage.Get()) frame->sprite = ProfilePuppyObject::FrameSprite(message.profile, true);
    // An instant no date can hold shows as its raw ticks.
    if (RichText* time = timetext.Get())
        time->text = message.sendMsgTime > 0 && message.sendMsgTime <= DateTime::MaxValue().Ticks()
                         ? Chat::Ago(message.sendMsgTime)
                         : std::to_string(message.sendMsgTime);
    // Nick and line are player text, so they are escaped before a RichText shows them.
    if (RichText* nick = nickText.Get()) nick->text = RichText::Escape(LanguageManager::GetDefaultNick(message.nick));
    if (RichText* text = chatText.Get()) text->text = RichText::Escape(message.chat);
    gameObject().SetActive(true);
}

void FriendChatList::Off() {
    // Without a protocol the row has no partner, no alarm and no reaction to a tap.
    protocol.reset();
    gameObject().SetActive(false);
}

std::string FriendChatList::Peer() const {
    if (!protocol) return {};
    return protocol->isMine ? protocol->toUUID : protocol->fromUUID;
}

void FriendChatList::CheckAlarm() {
    GameObject* alarm = alarmObj.Get();
    if (!alarm) return;
    bool unread = false;
    // Only a received line can be unread. With a latest time of 200, a seen time of 150 or none at
    // all lights the dot; a seen time of 200 does not.
    if (protocol && !protocol->isMine) {
        const NewUserInfo& user = Data::pbData.newUserInfo;
        const auto latest = user.chatLatestTime.find(protocol->fromUUID);
        const auto seen = user.chatLatestSeeTime.find(protocol->fromUUID);
        unread = latest != user.chatLatestTime.end() &&
                 (seen == user.chatLatestSeeTime.end() || seen->second < latest->second);
    }
    // Runs on every Update, so the object is touched only when the state changes.
    if (alarm->activeSelf() != unread) alarm->SetActive(unread);
}

void FriendChatList::_OnClickChat() {
    if (!protocol) return;
    FriendPanelV2* friends = FriendPanelV2::Existing();
    if (!friends) {
        ++unopened;
        Debug::LogWarning("chat: no friend pop-up to open the conversation with");
        return;
    }
    friends->ChatToTarget(Peer(), LanguageManager::GetDefaultNick(protocol->nick));
}

void FriendChatList::ResetForTests() {
    // Drops the references only; the row objects are not destroyed here.
    lists.clear();
    rowParent = nullptr;
    unopened = 0;
}
