#pragma once
#include <functional>
#include <string>

#include "backend/ChatRecieveProtocol.h"
#include "social/ChatChannelType.h"

// The HUD's chat line. Newchat hands it the latest public message (record, channel, nick, indate); it does
// nothing until the line exists.
class ChatLine {
public:
    using NewchatAction =
        std::function<void(const ChatRecieveProtocol&, ChatChannelType, const std::string& nick, const std::string& indate)>;
    static inline NewchatAction Newchat;
};
