/*
 * Hands the text to the shared pop-up panel, and shows nothing while no UIManager or panel exists.
 */
#include "social/FriendMessage.h"

#include "ui/Pubilc_popup_panel.h"
#include "ui/UIManager.h"

void FriendMessage::Show(const std::string& message, const std::string& title) {
    UIManager* root = UIManager::Instance();
    if (Pubilc_popup_panel* box = root ? root->public_popup_panel.Get() : nullptr) box->SetVisiblePanel(1, message, title);
}
