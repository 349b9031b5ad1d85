#pragma once
#include <string>
#include <vector>

// The chat socket. A stand-in until the socket channel is built: it keeps every message it is asked to send, in
// order, and sends nothing.
class QuorServerSocket {
public:
    static inline std::vector<std::string> sentBrags;

    // The "publicbrag" event with json as its one argument.
    static void SendBrag(const std::string& json) { sentBrags.push_back(json); }

    static void ResetForTests() { sentBrags.clear(); }
};
