#include <cstddef>
#include <cstdint>
#include <string>

#include "backend/QuorServer.h"
#include "data/Data.h"
#include "engine/core/Debug.h"
#include "social/Chat.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Debug::SetConsole(false);
    QuorServer::userUUID = "me-1";
    return 0;
}

// A history reply read as the public lines and as the private list: the lists stay within their bounds and the
// player's own uuid never gets a time.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string reply(reinterpret_cast<const char*>(data), size);
    Chat::OnPublicHistory(reply);
    Chat::OnPrivateList(reply);
    if (Chat::publicChatList.size() > Chat::MaxLines) __builtin_trap();
    const auto& times = Data::pbData.newUserInfo.chatLatestTime;
    if (times.size() > Chat::MaxChatTimes || times.contains("me-1")) __builtin_trap();
    return 0;
}
