/*
 * Fills one set of rows from two sources, random players or a nickname search, each capped at
 * MaxRows. Both end in Setup for each row, whose button passes the player to the friend manager.
 */
#include "social/FriendRecommendList.h"

#include "backend/QuorServerFriend.h"
#include "engine/ui/Button.h"
#include "social/Friend.h"
#include "social/FriendMessage.h"

void FriendRecommendList::Template(GameObject& root) {
    FriendRecommendList& row = root.AddComponent<FriendRecommendList>();
    AddProfileWidgets(root, row, Layout);
    AddButton(root, "addButton", "FriendRecommendList.addButton")
        .onClick.AddListener([self = ObjectRef<FriendRecommendList>(&row)] {
            if (FriendRecommendList* shown = self.Get()) shown->_OnClickAddFriend();
        });
}

void FriendRecommendList::GetRandomList() {
    Rows::HideAll();
    QuorServerFriend::GetRandomPublicData(Rows::FillFromReply(MaxRows), LogFailure("loading recommendations"));
}

void FriendRecommendList::FindUser(const std::string& nick) {
    QuorServerFriend::FindByNick(
        nick,
        [](const std::string& reply) {
            const std::vector<PublicUserInfoData> found = PublicUserInfoData::ReadProfileList(reply);
            // Returning before Fill leaves the earlier rows on screen. FindUser, unlike
            // GetRandomList, hides nothing beforehand.
            if (found.empty()) return FriendMessage::Show(NoUserFound, "Error");
            Rows::Fill(found, MaxRows);
        },
        LogFailure("the nickname search"));
}

void FriendRecommendList::Setup(const PublicUserInfoData& data) {
    ShowRow(data);
    ShowGradeColour();
}

void FriendRecommendList::_OnClickAddFriend() {
    if (Friend* manager = Friend::Instance())
        manager->SendFriendRequest(ownerUUID(), publicUserInfoData.nickname.value_or(""));
    // Runs even without a friend manager, and does not wait for the server as HideOnSuccess does.
    Hide();
}
