// The friend pop-up's talk tab shows the chat's views: the conversation list, the open conversation and, from a
// friend's entry, the chat pop-up on the private channel. The pop-up reaches them through its view slots, which
// the chat fills when it starts, and takes each private line through its ShowChat.
#include <string>

#include "backend/ChatRecieveProtocol.h"
#include "engine/core/Debug.h"
#include "social/Chat.h"
#include "social/ChatObjFriend.h"
#include "social/FriendChatList.h"
#include "social/FriendPanelV2.h"

namespace {
// A friend pop-up without view slots has nothing to take: its talk tab then logs and counts each call itself.
template <typename Panel>
bool FillViewSlots() {
    if constexpr (requires { Panel::chatViews(); }) {
        auto& views = Panel::chatViews();
        views.getLatestChatList = [] {
            Panel* pop = Panel::Existing();
            FriendChatList::rowParent = pop ? pop->chatContentParent.Get() : nullptr;
            FriendChatList::chatToTarget = [](const std::string& uuid, const std::string& nick) {
                if (Panel* shown = Panel::Existing()) shown->ChatToTarget(uuid, nick);
            };
            FriendChatList::GetLatestChatList();
        };
        views.showLastChat = [] {
            Panel* pop = Panel::Existing();
            if (!pop) return;
            ChatObjFriend::bubbleParent = pop->chatParent.Get();
            ChatObjFriend::ShowLastChat(pop->targetUUID);
        };
        views.addChat = [](const ChatRecieveProtocol& message) { ChatObjFriend::AddChat(message); };
        views.openPrivateChat = [](const std::string& inDate, const std::string& nick) {
            Chat* pop = Chat::inst();
            if (!pop) return;
            pop->SetActiveChat(ChatChannelType::Private);
            pop->ShowChat(inDate, nick);
            pop->Show(Chat::SortOrder);
        };
        return true;
    } else {
        return false;
    }
}

// A friend pop-up without a ShowChat cannot take the line: it is logged and counted.
template <typename Panel>
void ShowInFriendPanel(const ChatRecieveProtocol& message) {
    if constexpr (requires(Panel& panel, const ChatRecieveProtocol& line) { panel.ShowChat(line); }) {
        if (Panel* pop = Panel::Existing()) pop->ShowChat(message);
    } else {
        ++Chat::unshownFriendChats;
        Debug::Log("chat: the friend pop-up takes no private line");
    }
}
}  // namespace

bool Chat::HandFriendViews() {
    return FillViewSlots<FriendPanelV2>();
}

void Chat::ShowFriendChat(const ChatRecieveProtocol& message) {
    ShowInFriendPanel<FriendPanelV2>(message);
}
