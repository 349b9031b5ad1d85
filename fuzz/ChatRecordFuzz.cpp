/*
 * Hands one parsed JSON value to the socket's chat event handler, then checks the queues and,
 * after the poll, the lists the records are filed in. Those queues and lists are shared state that
 * is not reset between inputs, so the check for at most one queued record also relies on the
 * previous poll having emptied the queues.
 */
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "backend/QuorServer.h"
#include "backend/QuorServerSocket.h"
#include "engine/core/Debug.h"
#include "social/Chat.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Debug::SetConsole(false);
    QuorServer::userUUID = "me-1";
    return 0;
}

// A socket event's arguments become at most one record per queue, and the poll files them within the chat's bounds.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char* events[] = {"publicchat", "privatechat", "publicbrag"};
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // line drops.
    const nlohmann::json args = nlohmann::json::parse(text, nullptr, false);
    if (args.is_discarded()) return 0;
    // The first byte picks the event and the rest is the JSON: byte 4 gives 4 % 3 = 1,
    // privatechat.
    QuorServerSocket::OnChatEvent(events[data[0] % 3], args);
    if (Chat::publicChatQueue.Count() + Chat::privateChatQueue.Count() + Chat::bragChatQueue.Count() > 1)
        __builtin_trap();
    Chat::UpdateChatPoll();
    if (Chat::publicChatList.size() > Chat::MaxLines) __builtin_trap();
    for (const ChatRecieveProtocol& record : Chat::publicChatList) {
        if (record.chat.size() > Chat::MaxTextLength || record.nick.size() > Chat::MaxNickLength) __builtin_trap();
    }
    for (const auto& [peer, conversation] : Chat::privateChatList) {
        if (peer.empty() || conversation.size() > Chat::MaxLines) __builtin_trap();
    }
    return 0;
}
