/*
 * Draws one public chat row that can be refilled for another message. Template builds two variants
 * of the row, SetChat writes the message into both and shows the one matching its sender, and
 * Update keeps the age text current. A tap hands the stored message to ChatConfigPop.
 */
#include "social/ChatObj.h"

#include "data/LanguageManager.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "growth/GrowthUi.h"
#include "social/Chat.h"
#include "social/ChatConfigPop.h"
#include "social/ChatRowParts.h"

void ChatObj::Template(GameObject& root) {
    root.name = "chatObj";
    ChatObj& row = root.AddComponent<ChatObj>();
    // The row's picture is what a tap hits.
    root.AddComponent<Image>().sprite = "chat_row";
    root.AddComponent<Button>().onClick.AddListener(GrowthUi::On(row, [](ChatObj& live) { live._OnClick(); }));
    const ChatRowParts::Parts parts{row.profiles, row.names, row.chats, &row.times};
    row.mineObj = &ChatRowParts::AddVariant(root, "ChatObj", "mine", parts);
    row.yourObj = &ChatRowParts::AddVariant(root, "ChatObj", "your", parts);
}

void ChatObj::SetChat(const ChatRecieveProtocol& message) {
    thisprotocol = message;
    ChatRowParts::Fill({profiles, names, chats}, message.profile,
                       RichText::Escape(LanguageManager::GetDefaultNick(message.nick)) + " <color=#B19879>[" +
                           RichText::Escape(message.rank) + "]</color>",
                       RichText::Escape(message.chat));
    // Needs thisprotocol set above, because the age is worked out from its sendMsgTime.
    WriteTimes();
    // The padding changes sides with the sender: one margin is 0 and the other MINEPADDING.
    hl = message.isMine ? Margins{0, MINEPADDING} : Margins{MINEPADDING, 0};
    if (message.isMine) {
        ChatRowParts::ShowVariant(mineObj.Get(), yourObj.Get(), hl.left, hl.right);
    } else {
        ChatRowParts::ShowVariant(yourObj.Get(), mineObj.Get(), hl.left, hl.right);
    }
    // A reused row keeps its old place among its siblings, so it is moved to the end to stand as
    // the newest.
    gameObject().SetAsLastSibling();
}

void ChatObj::WriteTimes() {
    const std::string ago = Chat::Ago(thisprotocol.sendMsgTime);
    for (const ObjectRef<RichText>& time : times)
        if (RichText* text = time.Get()) text->text = ago;
}

void ChatObj::Update() {
    const int second = DateTime::Now().Second();
    // Rewrites the ages only when the clock's second changes: at 60 frames a second, about one
    // frame in 60 does the work.
    if (second == lastSecond) return;
    lastSecond = second;
    WriteTimes();
}

void ChatObj::_OnClick() {
    ChatConfigPop::Open(thisprotocol);
}
