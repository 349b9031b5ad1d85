/*
 * Shows the players on the save's block list and lets one be unblocked from his row. The uuids in
 * friendBanList drive the profile request, its reply fills the shared row pool, and a row's delete
 * button edits that same list.
 */
#include "social/FriendBanList.h"

#include "backend/QuorServerFriend.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/text/Formatter.h"
#include "engine/ui/Button.h"
#include "social/FriendMessage.h"

void FriendBanList::Template(GameObject& root) {
    FriendBanList& row = root.AddComponent<FriendBanList>();
    AddProfileWidgets(root, row, Layout);
    // The listener holds an ObjectRef, so a click does nothing once the row is gone.
    AddButton(root, "deleteButton", "FriendBanList.deleteButton").onClick.AddListener([self = ObjectRef<FriendBanList>(&row)] {
        if (FriendBanList* shown = self.Get()) shown->_OnClickDelete();
    });
}

void FriendBanList::ShowBanList() {
    Rows::HideAll();
    QuorServerFriend::GetPublicData(Data::pbData.newUserInfo.friendBanList, Rows::FillFromReply(),
                                    LogFailure("loading the block list"));
}

void FriendBanList::Setup(const PublicUserInfoData& data) {
    ShowRow(data);
    ShowGradeFrame();
}

void FriendBanList::_OnClickDelete() {
    // Removes every entry equal to this uuid; an absent uuid changes nothing.
    std::erase(Data::pbData.newUserInfo.friendBanList, ownerUUID());
    const std::string nick = nickText.Get() ? nickText->text : RichText::Escape(publicUserInfoData.nickname.value_or(""));
    FriendMessage::Show(Formatter::Format(LanguageManager::TranslateSingleWord(Unblocked), {nick}), "Notice");
    Data::SaveLocal();
    Hide();
}
