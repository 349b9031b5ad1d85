// The friend pop-up's talk tab shows the chat's views: the conversation list, the open conversation and, from a
// friend's entry, the chat pop-up on the private channel. The pop-up reaches them through its view slots, which
// the chat fills when it starts, and takes each private line through its ShowChat.
#include <string>

#include "backend/ChatRecieveProtocol.h"
#include "social/Chat.h"
#include "social/ChatObjFriend.h"
#include "social/FriendChatList.h"
#include "social/FriendPanelV2.h"

void Chat::HandFriendViews() {
    auto& views = FriendPanelV2::chatViews();
    views.getLatestChatList = [] {
        FriendPanelV2* pop = FriendPanelV2::Existing();
        FriendChatList::rowParent = pop ? pop->chatContentParent.Get() : nullptr;
        FriendChatList::GetLatestChatList();
    };
    views.showLastChat = [] {
        FriendPanelV2* pop = FriendPanelV2::Existing();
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
}

void Chat::ShowFriendChat(const ChatRecieveProtocol& message) {
    if (FriendPanelV2* pop = FriendPanelV2::Existing()) pop->ShowChat(message);
}
