/*
 * Shows received friend requests as rows, each with an accept and a refuse button. InitializeList
 * hides the old rows and asks the server, whose reply fills rows through Setup. Each answer goes
 * back to the server, and the row hides only once that succeeds.
 */
#include "social/FriendRecieveList.h"

#include "backend/QuorServer.h"
#include "backend/QuorServerFriend.h"
#include "engine/ui/Button.h"
#include "social/Friend.h"
#include "ui/UiLayout.h"

void FriendRecieveList::Template(GameObject& root) {
    FriendRecieveList& row = root.AddComponent<FriendRecieveList>();
    AddProfileWidgets(root, row, Layout);
    row.rankText = &UiLayout::AddPlaced<RichText>(root, "rankText", "FriendRecieveList.rankText");
    // The listeners hold an ObjectRef and check it on each click, so they do nothing once it no
    // longer yields the row.
    const ObjectRef<FriendRecieveList> self(&row);
    AddButton(root, "okButton", "FriendRecieveList.okButton").onClick.AddListener([self] {
        if (FriendRecieveList* shown = self.Get()) shown->_OnClickOK();
    });
    AddButton(root, "noButton", "FriendRecieveList.noButton").onClick.AddListener([self] {
        if (FriendRecieveList* shown = self.Get()) shown->_OnClickNo();
    });
}

void FriendRecieveList::InitializeList() {
    Rows::HideAll();
    GetRecieveList();
}

void FriendRecieveList::GetRecieveList() {
    QuorServerFriend::GetReceiveList(Rows::FillFromReply(), LogFailure("loading the received requests"));
}

void FriendRecieveList::Setup(const PublicUserInfoData& data) {
    ShowRow(data);
    ShowGradeColour();
}

void FriendRecieveList::_OnClickOK() {
    // Copied now, because the row may show another player by the time the reply arrives.
    const std::string from = ownerUUID();
    HideOnSuccess([from](auto success, auto fail) { QuorServerFriend::AcceptRequest(from, QuorServer::userUUID, success, fail); },
                  "accepting a request");
}

void FriendRecieveList::_OnClickNo() {
    const std::string from = ownerUUID();
    // The sender leaves sendrequestList only after the server has confirmed the refusal; a failure
    // leaves both list and row as they were.
    HideOnSuccess([from](auto success, auto fail) { QuorServerFriend::RemoveRequest(from, QuorServer::userUUID, success, fail); },
                  "refusing a request", [from] { std::erase(Friend::sendrequestList, from); });
}
