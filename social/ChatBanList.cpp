/*
 * Builds, fills and retires one row of the ignore list. SetBanList ties a row to a player and
 * shows it; a tap on its button runs _OnClickUnban, which uses the stored uuid to edit the ignore
 * list in the shared save data and then hides the row.
 */
#include "social/ChatBanList.h"

#include "backend/MessageBoxes.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/text/Formatter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "growth/GrowthUi.h"

void ChatBanList::Template(GameObject& root) {
    using namespace GrowthUi;
    root.name = "chatBanList";
    ChatBanList& row = root.AddComponent<ChatBanList>();
    root.AddComponent<Image>().sprite = "popup_box";
    row.banNameText = &Label("banNameText", root, "ChatBanList.name");
    Button& unban = TapButton("unbanButton", root, "button_yellow", "ChatBanList.unban",
                              On(row, [](ChatBanList& live) { live._OnClickUnban(); }));
    row.deleteText = &Label("deleteText", unban.gameObject(), "ChatBanList.caption", "Unblock");
}

void ChatBanList::SetBanList(const std::string& banName, const std::string& id) {
    thisnick = banName;
    uuid = id;
    if (TextMeshPro_OutlineObject* text = banNameText.Get())
        text->SetText(RichText::Escape(LanguageManager::GetDefaultNick(banName)));
    gameObject().SetActive(true);
}

void ChatBanList::_OnClickUnban() {
    // Matches on the uuid, not the nick. Every equal entry goes, and an absent uuid leaves the
    // list unchanged.
    std::erase(Data::pbData.newUserInfo.friendBanList, uuid);
    const std::string nick = RichText::Escape(LanguageManager::GetDefaultNick(thisnick));
    MessageBoxes::Show(MessageBoxes::Game(), Formatter::Format(LanguageManager::TranslateSingleWord(Unblocked), {nick}),
                       "Notice");
    if (TextMeshPro_OutlineObject* text = deleteText.Get()) text->SetTextTR("Delete");
    // Hidden, not destroyed, so a later SetBanList can fill and show the same row again.
    gameObject().SetActive(false);
}
