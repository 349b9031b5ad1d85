#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Debug.h"
#include "engine/net/SocketIoClient.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Debug::SetConsole(false);
    return 0;
}

// A frame from the chat server reads as one packet or is refused with a reason; an event always has its name and
// an array of arguments.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string frame(reinterpret_cast<const char*>(data), size);
    const SocketIoClient::Packet packet = SocketIoClient::Parse(frame);
    using Kind = SocketIoClient::Packet::Kind;
    if (packet.kind == Kind::Bad && packet.problem.empty()) __builtin_trap();
    if (packet.kind == Kind::Event && !packet.data.is_array()) __builtin_trap();
    // A frame's strings need not be UTF-8 (a ping's payload is raw bytes); written out, they are replaced.
    packet.data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return 0;
}
