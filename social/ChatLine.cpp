/*
 * Puts the latest public chat line on the HUD's chat button. Build hangs the component and its two
 * texts on the button, Awake publishes Show through the static Newchat hook, and OnDestroy
 * withdraws it. A tap opens the public chat.
 */
#include "social/ChatLine.h"

#include "data/LanguageManager.h"
#include "guide/UnlockLine.h"
#include "growth/GrowthUi.h"
#include "social/Chat.h"
#include "ui/Game_panel.h"
#include "ui/UiLayout.h"

namespace {
[[maybe_unused]] const bool installed = (Game_panel::buildChatLine = ChatLine::Build, true);

RichText& LineText(GameObject& parent, const std::string& name) {
    RichText& text = UiLayout::AddPlaced<RichText>(parent, name, "ChatLine." + name);
    // The texts lie on the button and must not catch the taps meant for it.
    text.raycastTarget = false;
    return text;
}
}  // namespace

void ChatLine::Build(Button& chatButton) {
    GameObject& object = chatButton.gameObject();
    ChatLine& line = object.AddComponent<ChatLine>();
    line.nicktxt = &LineText(object, "nicktxt");
    line.chattxt = &LineText(object, "chattxt");
    chatButton.onClick.AddListener(GrowthUi::On(line, [](ChatLine& live) { live._OnClick(); }));
}

void ChatLine::Awake() {
    Newchat = [this](const ChatRecieveProtocol& record, ChatChannelType channel, const std::string& nick,
                     const std::string& id) { Show(record, channel, nick, id); };
}

void ChatLine::OnDestroy() {
    // The hook captured this, so leaving it set would let a later call reach a destroyed line.
    Newchat = nullptr;
}

void ChatLine::Show(const ChatRecieveProtocol& record, ChatChannelType channel, const std::string& nick,
                    const std::string& id) {
    // The nick on screen comes from the record; the nick argument is only stored.
    if (RichText* text = nicktxt.Get()) text->text = RichText::Escape(LanguageManager::GetDefaultNick(record.nick));
    if (RichText* text = chattxt.Get()) text->text = RichText::Escape(record.chat);
    ctype = channel;
    indate = id;
    nickName = nick;
}

void ChatLine::_OnClick() {
    if (Chat* pop = Chat::inst()) {
        pop->SetActiveChat(ChatChannelType::Public);
        pop->ShowChat();
        pop->Show(Chat::SortOrder);
    } else {
        // Without a pop-up the channel is still set, since public sends depend on it.
        Chat::channelType = ChatChannelType::Public;
    }
    UnlockLine::CloseLine.Invoke(UnlockContentType::Chat);
}
