#include "social/ChatLine.h"

#include "data/LanguageManager.h"
#include "guide/UnlockLine.h"
#include "social/Chat.h"

void ChatLine::Awake() {
    Newchat = [this](const ChatRecieveProtocol& record, ChatChannelType channel, const std::string& nick,
                     const std::string& id) { Show(record, channel, nick, id); };
}

void ChatLine::OnDestroy() {
    Newchat = nullptr;
}

void ChatLine::Show(const ChatRecieveProtocol& record, ChatChannelType channel, const std::string& nick,
                    const std::string& id) {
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
        Chat::channelType = ChatChannelType::Public;
    }
    UnlockLine::CloseLine.Invoke(UnlockContentType::Chat);
}
