#pragma once
#include <memory>
#include <string>

#include "devserver/ChildProcess.h"

// The chat socket's peer: the Node script, run as this server's child on a free port of 127.0.0.1. It checks each
// link's player with this server (the identity route) and relays chat between the links.
class SocketPeer {
public:
    // Starts node with the script; backendUrl is this server's own address. nullptr, with the reason in error,
    // when Node or the script's packages are missing or the peer did not report its address.
    static std::unique_ptr<SocketPeer> Start(const std::string& script, const std::string& backendUrl, bool testHooks,
                                             std::string& error);

    // "http://127.0.0.1:PORT/chat"
    const std::string& Url() const { return url; }

private:
    ChildProcess process;
    std::string url;
};
