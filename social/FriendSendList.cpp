/*
 * Lists the friend requests the player sent and withdraws one on a tap; InitializeList hides the
 * old rows before it asks for the list, so a failed load leaves the list empty.
 */
#include "social/FriendSendList.h"

#include "backend/QuorServer.h"
#include "backend/QuorServerFriend.h"
#include "engine/ui/Button.h"
#include "social/Friend.h"

void FriendSendList::Template(GameObject& root) {
    FriendSendList& row = root.AddComponent<FriendSendList>();
    AddProfileWidgets(root, row, Layout);
    AddButton(root, "noButton", "FriendSendList.noButton").onClick.AddListener([self = ObjectRef<FriendSendList>(&row)] {
        if (FriendSendList* shown = self.Get()) shown->_OnClickNo();
    });
}

void FriendSendList::InitializeList() {
    Rows::HideAll();
    GetSendList();
}

void FriendSendList::GetSendList() {
    QuorServerFriend::GetSendList(Rows::FillFromReply(), LogFailure("loading the sent requests"));
}

void FriendSendList::Setup(const PublicUserInfoData& data) {
    ShowRow(data);
    ShowGradeColour();
}

void FriendSendList::_OnClickNo() {
    // Copied here and captured by value, because the row can be refilled with another player
    // before the reply comes.
    const std::string to = ownerUUID();
    HideOnSuccess([to](auto success, auto fail) { QuorServerFriend::RemoveRequest(QuorServer::userUUID, to, success, fail); },
                  "withdrawing a request", [to] { std::erase(Friend::sendrequestList, to); });
}
