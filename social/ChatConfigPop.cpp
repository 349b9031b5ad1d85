/*
 * Runs the menu for one chat line at a time. Open fetches the shared pop-up, has Setup copy the
 * line and look its sender up among the friends, and then shows it; the button handlers work from
 * those copies. Ignoring changes the local save data, a friend request goes through Friend, and
 * refusals end in an error box.
 */
#include "social/ChatConfigPop.h"

#include <algorithm>

#include "backend/MessageBoxes.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/text/Formatter.h"
#include "engine/ui/RichText.h"
#include "growth/GrowthUi.h"
#include "social/Friend.h"
#include "social/FriendProfilePanel.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/UiLayout.h"

namespace {
// Runs during static initialization, so the registry knows the template before inst() looks it up
// by name; inst() gives nullptr for a name that is not registered.
[[maybe_unused]] const bool registered = PopupRegistry::Register(ChatConfigPop::Name, ChatConfigPop::Template);

void Error(const std::string& message) {
    MessageBoxes::Show(MessageBoxes::Game(), message, "Error");
}
}  // namespace

void ChatConfigPop::Template(GameObject& root) {
    using namespace GrowthUi;
    ChatConfigPop& pop = root.AddComponent<ChatConfigPop>();
    UiLayout::Stretch(pop.rectTransform());
    AddEmptyBack(pop);
    GameObject& panel = Picture("panel", root, "popup_box", "ChatConfigPop.panel").gameObject();
    pop.nickText = &Label("nickText", panel, "ChatConfigPop.nick");
    TapButton("closeButton", panel, "close_button", "ChatConfigPop.close",
              On(pop, [](ChatConfigPop& live) { live.Hide(); }));
    Button& view = CaptionButton("viewButton", panel, "button_yellow", "ChatConfigPop.view", "View");
    view.onClick.AddListener(On(pop, [](ChatConfigPop& live) { live._OnClickView(); }));
    Button& ban = TapButton("banButton", panel, "button_gray", "ChatConfigPop.ban",
                            On(pop, [](ChatConfigPop& live) { live._OnClickChatBan(); }));
    pop.chattingBanText = &Label("chattingBanText", ban.gameObject(), "ChatConfigPop.caption");
    Button& report = TapButton("reportButton", panel, "button_gray", "ChatConfigPop.report",
                               On(pop, [](ChatConfigPop& live) { live._OnClickReport(); }));
    pop.reportText = &Label("reportText", report.gameObject(), "ChatConfigPop.caption");
    Button& add = CaptionButton("addFriendButton", panel, "button_yellow", "ChatConfigPop.addFriend", "Add Friend");
    add.onClick.AddListener(On(pop, [](ChatConfigPop& live) { live._OnClickAddFriend(); }));
    root.SetActive(false);
}

ChatConfigPop* ChatConfigPop::inst() {
    PopupRef* registry = PopupRef::inst();
    if (!registry || !PopupRegistry::Find(Name)) return nullptr;
    return registry->Get<ChatConfigPop>(Name);
}

// Setup comes before Show so that the menu never appears with the previous line's nick or friend
// entry. Without a pop-up the tap does nothing.
void ChatConfigPop::Open(const ChatRecieveProtocol& message) {
    ChatConfigPop* menu = inst();
    if (!menu) return;
    menu->Setup(message);
    menu->Show(SortOrder);
}

void ChatConfigPop::Setup(const ChatRecieveProtocol& message) {
    thisprotocol = message;
    if (TextMeshPro_OutlineObject* text = nickText.Get()) {
        const std::string& nick = message.nick;
        // A nick starting with an underscore is shown as the translated "Puppy" plus its first
        // five bytes, underscore included: "_12345678" gives "Puppy_1234" when the word stays
        // untranslated. A shorter nick is used whole, and the empty check guards nick[0].
        const std::string shown = !nick.empty() && nick[0] == '_'
                                      ? LanguageManager::TranslateSingleWord("Puppy") + nick.substr(0, 5)
                                      : nick;
        // Escaped last, after the nick is composed, so tags typed into a nick show as plain text.
        text->SetText(RichText::Escape(shown));
    }
    if (TextMeshPro_OutlineObject* text = chattingBanText.Get()) text->SetTextTR("Chatting Ignore");
    if (TextMeshPro_OutlineObject* text = reportText.Get()) text->SetTextTR("Report");
    // The pop-up is reused, so the last sender's entry must go first; otherwise a sender who is
    // not a friend would open somebody else's profile.
    publicUserInfoData.reset();
    if (Friend* friends = Friend::Instance())
        for (const PublicUserInfoData& entry : friends->friendPublicUserInfoDataList)
            if (entry.ownerUUID == message.fromUUID) {
                // A copy, so the menu does not depend on the friend list staying unchanged while
                // it is open.
                publicUserInfoData = entry;
                break;
            }
}

void ChatConfigPop::_OnClickView() {
    // Empty means that Setup found no friend with the sender's uuid, or that there was no Friend
    // instance to search.
    if (!publicUserInfoData) return Error("You must register friend to view profile");
    FriendProfilePanel* profile = FriendProfilePanel::Get();
    if (!profile) return;
    profile->SetVisiblePanel(1);
    profile->InitializePanel(*publicUserInfoData, true);
}

void ChatConfigPop::_OnClickChatBan() {
    if (thisprotocol.isMine) return Error("You can't block yourself");
    std::vector<std::string>& banned = Data::pbData.newUserInfo.friendBanList;
    // The uuid is added only when absent, so ignoring the same sender twice still leaves one
    // entry.
    if (std::find(banned.begin(), banned.end(), thisprotocol.fromUUID) == banned.end())
        banned.push_back(thisprotocol.fromUUID);
    // Saves at once, even when the sender was already on the list.
    Data::SaveLocal();
}

void ChatConfigPop::_OnClickReport() {
    MessageBoxes::Show(MessageBoxes::Game(),
                       Formatter::Format(LanguageManager::TranslateSingleWord(Reported), {RichText::Escape(thisprotocol.nick)}),
                       "Error");
}

void ChatConfigPop::_OnClickAddFriend() {
    if (thisprotocol.isMine) return Error("You can't add yourself as a friend.");
    // The request carries the nick as received, not the shortened or escaped form that the menu
    // displays.
    if (Friend* friends = Friend::Instance()) friends->SendFriendRequest(thisprotocol.fromUUID, thisprotocol.nick);
}
