#pragma once
#include <functional>
#include <string>

#include "backend/ChatRecieveProtocol.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiBehaviour.h"
#include "social/ChatChannelType.h"

// The HUD's chat line: the latest public line, its sender's nick beside it. Other players' nicks and texts show
// as written, tags and all. Newchat hands it that line (record, channel, nick, indate); it does nothing until a
// line exists.
class ChatLine final : public UiBehaviour {
public:
    using NewchatAction = std::function<void(const ChatRecieveProtocol&, ChatChannelType, const std::string& nick,
                                             const std::string& indate)>;
    static inline NewchatAction Newchat;

    ObjectRef<RichText> nicktxt;
    ObjectRef<RichText> chattxt;
    ChatChannelType ctype = ChatChannelType::None;
    std::string indate;
    std::string nickName;

    // The HUD's chat button made the line: its two texts, and a tap opens the chat.
    static void Build(Button& chatButton);

    void Awake() override;
    void OnDestroy() override;
    // Shows one line.
    void Show(const ChatRecieveProtocol& record, ChatChannelType channel, const std::string& nick,
              const std::string& indate);
    // Opens the public chat and closes the chat's unlock line.
    void _OnClick();
};
