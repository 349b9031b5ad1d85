/*
 * Runs the friend list: it loads friends into the shared row pool, marks who is online, and sends
 * and collects the daily gifts. Loading runs in steps, each started by the reply before it:
 * profiles fill the rows, then the uuids of the listed rows go into the online check. Gift marks,
 * the allowance and the points live in the save's newUserInfo, and the rows only mirror them, so a
 * change there is followed by ShowHeart. Replies look rows up by uuid, or through an ObjectRef,
 * when they arrive.
 */
#include "social/FriendListV2.h"

#include <algorithm>
#include <vector>

#include "backend/QuorServerFriend.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/core/Debug.h"
#include "engine/text/Formatter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "social/Friend.h"
#include "social/FriendMessage.h"
#include "ui/UiLayout.h"

#include <nlohmann/json.hpp>

namespace {
NewUserInfo& User() {
    return Data::pbData.newUserInfo;
}

// Uses find so that asking never adds an entry; a uuid stored with false counts as unmarked, like
// a missing one.
bool Marked(const std::map<std::string, bool>& day, const std::string& uuid) {
    const auto found = day.find(uuid);
    return found != day.end() && found->second;
}

std::vector<std::string> ListedIds() {
    std::vector<std::string> ids;
    for (const FriendListV2* row : FriendListV2::Rows::Listed()) ids.push_back(row->ownerUUID());
    return ids;
}
}  // namespace

void FriendListV2::Template(GameObject& root) {
    FriendListV2& row = root.AddComponent<FriendListV2>();
    AddProfileWidgets(root, row, Layout);
    row.rankText = &UiLayout::AddPlaced<RichText>(root, "rankText", "FriendListV2.rankText");
    row.onlineIcon = &UiLayout::AddPlaced<Image>(root, "onlineIcon", "FriendListV2.onlineIcon");
    // Offline is the starting picture until an online check says otherwise.
    row.onlineIcon->sprite = row.onlineSprites[0];
    Button& heart = AddButton(root, "heartButton", "FriendListV2.heartButton");
    row.heartImage = heart.gameObject().GetComponent<Image>();
    GameObject& received = GameObject::Create("recieveHeartImage", &root);
    UiLayout::Place(RectTransform::Of(received), "FriendListV2.recieveHeartImage");
    received.AddComponent<Image>();
    // Hidden until ShowHeart finds a gift received from this friend.
    received.SetActive(false);
    row.recieveHeartImage = &received;
    GameObject& dot = GameObject::Create("alarmObj", &root);
    UiLayout::Place(RectTransform::Of(dot), "FriendListV2.alarmObj");
    dot.AddComponent<Image>();
    dot.SetActive(false);
    row.alarmObj = &dot;
    heart.onClick.AddListener([self = ObjectRef<FriendListV2>(&row)] {
        if (FriendListV2* shown = self.Get()) shown->_OnClickSendFriendPoint();
    });
}

void FriendListV2::InitializeList() {
    Rows::HideAll();
    GetFriendList();
}

void FriendListV2::GetFriendList() {
    QuorServerFriend::GetList(
        [](const std::string& reply) {
            Rows::Fill(PublicUserInfoData::ReadProfileList(reply), MaxFriends);
            // Must follow Fill, since the check takes its uuids from the rows now listed.
            SetOnlineState();
        },
        [](const std::string& error) { Debug::LogWarning("FriendListV2: the friend list did not load: " + error); });
}

void FriendListV2::SetOnlineState() {
    const std::vector<std::string> ids = ListedIds();
    // With no friends listed, no request is made.
    if (ids.empty()) return;
    QuorServerFriend::CheckOnline(
        ids,
        [](const std::string& reply) {
            const nlohmann::json marks = nlohmann::json::parse(reply, nullptr, false);
            if (!marks.is_array()) {
                Debug::LogWarning("FriendListV2: the online marks do not read: " + reply);
                return;
            }
            for (const nlohmann::json& mark : marks) {
                if (!mark.is_object() || !mark.contains("uuid") || !mark["uuid"].is_string()) continue;
                // The list may have changed while the request ran; a uuid without a row is
                // skipped.
                FriendListV2* row = Rows::Showing(mark["uuid"].get<std::string>());
                if (!row || !row->onlineIcon.Get()) continue;
                const auto flag = mark.find("online");
                // Only a JSON boolean true means online; a missing flag or one of another type
                // gives the offline picture.
                const bool online = flag != mark.end() && flag->is_boolean() && flag->get<bool>();
                row->onlineIcon->sprite = row->onlineSprites[online ? 1 : 0];
            }
        },
        [](const std::string& error) { Debug::LogWarning("FriendListV2: the online check failed: " + error); });
}

void FriendListV2::Setup(const PublicUserInfoData& data) {
    ShowRow(data);
    ShowGradeFrame();
    ShowHeart();
}

// Redraws both hearts from the save: the button's picture for a gift sent, the extra heart for one
// received. Setup, sending and collecting all end here.
void FriendListV2::ShowHeart() {
    if (Image* heart = heartImage.Get()) heart->sprite = heartSprites[IsSend() ? 1 : 0];
    if (GameObject* received = recieveHeartImage.Get()) received->SetActive(IsRecieve());
}

bool FriendListV2::IsSend() const {
    return Marked(User().friendPointSendList, ownerUUID());
}

bool FriendListV2::IsRecieve() const {
    return Marked(User().friendPointReceieveList, ownerUUID());
}

// Compares the two chat times kept for this friend. No latest time means no dot; a latest time
// without a seen time, or with an older one, lights it. Equal times count as read.
void FriendListV2::CheckAlarm() {
    GameObject* dot = alarmObj.Get();
    if (!dot) return;
    const NewUserInfo& user = User();
    const auto latest = user.chatLatestTime.find(ownerUUID());
    const auto seen = user.chatLatestSeeTime.find(ownerUUID());
    const bool unread =
        latest != user.chatLatestTime.end() && (seen == user.chatLatestSeeTime.end() || seen->second < latest->second);
    if (dot->activeSelf() != unread) dot->SetActive(unread);
}

void FriendListV2::_OnClickSendFriendPoint() {
    // Both refusals come before any request, and a spent allowance is reported ahead of a gift
    // already sent.
    if (User().friendPointExchangeCount <= 0) return FriendMessage::Show(CannotSend, "Notice");
    if (IsSend()) return FriendMessage::Show(AlreadySent, "Notice");
    QuorServerFriend::SendPoint(
        ownerUUID(),
        [self = ObjectRef<FriendListV2>(this), uuid = ownerUUID()](const std::string&) {
            User().friendPointSendList[uuid] = true;
            if (FriendListV2* row = self.Get()) row->ShowHeart();
            Data::SaveLocal();
        },
        [](const std::string&) { FriendMessage::Show(CannotSend, "Notice"); });
}

void FriendListV2::SendAllPoint() {
    std::vector<std::string> ids;
    // Friends already marked are left out, so pressing again asks only for the rest.
    for (const FriendListV2* row : Rows::Listed())
        if (!row->IsSend()) ids.push_back(row->ownerUUID());
    QuorServerFriend::SendPoints(
        ids,
        [](const std::string&) {
            for (FriendListV2* row : Rows::Listed()) {
                User().friendPointSendList[row->ownerUUID()] = true;
                row->ShowHeart();
            }
            FriendMessage::Show(SentToAll, "Notice");
            Data::SaveLocal();
        },
        [](const std::string& error) { Debug::LogWarning("FriendListV2: sending to all failed: " + error); });
}

void FriendListV2::GetAllPoint() {
    QuorServerFriend::GetAllPoint(
        [](const std::string& reply) {
            const nlohmann::json read = nlohmann::json::parse(reply, nullptr, false);
            // The reply's shape is checked before anything is changed, so an unreadable one
            // credits nothing and leaves the allowance alone.
            if (!read.is_object() || !read.contains("list") || !read["list"].is_array()) {
                Debug::LogWarning("FriendListV2: the collected gifts do not read: " + reply);
                return;
            }
            NewUserInfo& user = User();
            int senders = 0;
            for (const nlohmann::json& id : read["list"]) {
                if (!id.is_string()) continue;
                const std::string uuid = id.get<std::string>();
                user.friendPointReceieveList[uuid] = true;
                // A sender counts even when no row shows him; the row is needed only for its
                // heart.
                if (FriendListV2* row = Rows::Showing(uuid)) row->ShowHeart();
                ++senders;
            }
            // The credit is capped by what is left of the allowance and never falls below zero. If
            // the gifts came to 50 points with 30 left, 30 are credited and the allowance drops to
            // 0; the message then names 30.
            const int count = std::max(0, std::min(Friend::FRIEND_POINT * senders, user.friendPointExchangeCount));
            user.friendPointExchangeCount -= count;
            user.friendPoint += count;
            FriendMessage::Show(Formatter::Format(LanguageManager::TranslateSingleWord(getallFormat), {count}), "Notice");
            // Collected gifts cannot be collected again: the credit is written at once.
            Data::SaveLocalAtOnce();
        },
        [](const std::string& error) { Debug::LogWarning("FriendListV2: collecting the gifts failed: " + error); });
}
