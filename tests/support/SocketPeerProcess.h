#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "devserver/ChildProcess.h"

// The local backend's socket.io peer (devserver/node/peer.js under Node) with its test controls, on a free port.
class SocketPeerProcess {
public:
    // Ping values in milliseconds, as the server announces them. Without testHooks the peer runs as a local
    // game's does, and the control calls fail.
    explicit SocketPeerProcess(int pingIntervalMs = 25000, int pingTimeoutMs = 20000, bool testHooks = true);

    bool Running() const { return port > 0; }
    const std::string& StartError() const { return startError; }
    // "http://127.0.0.1:PORT/chat"
    const std::string& ChatUrl() const { return chatUrl; }
    pid_t Pid() const { return process.Pid(); }

    // payload: raw JSON text of the one argument, or nullopt for none; to: a socket id, or empty for all.
    bool Push(const std::string& event, const std::optional<std::string>& payload = std::nullopt,
              const std::string& to = "") const;
    bool Freeze() const;
    bool Drop() const;
    // Closes the server and listens again on the same port after downMs.
    bool Restart(int downMs) const;
    // [{"id", "event", "args"}]
    nlohmann::json Events() const;
    // The ids of the live links.
    nlohmann::json Sockets() const;

private:
    ChildProcess process;
    int port = 0;
    std::string chatUrl;
    std::string startError;

    bool Control(const std::string& path, const nlohmann::json& body) const;
    nlohmann::json Fetch(const std::string& path) const;
};
