#pragma once
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "devserver/ChildProcess.h"

// The chat socket's peer: the Node script, run as this server's child on a free port of 127.0.0.1. It checks each
// link's player with this server (the identity route), relays chat between the links and stores each record it
// relays here. This server hands it a secret at its start (in the environment, never on its command line or in a
// log); the peer's calls here carry it, and so do this server's calls to the peer.
class SocketPeer {
public:
    static constexpr const char* SecretHeader = "X-Peer-Secret";
    static constexpr const char* SecretVariable = "SOCKET_PEER_SECRET";

    struct Launch {
        std::string script;
        // This server's own address.
        std::string backendUrl;
        std::string secret;
        // The peer's /control/ hooks, for --test-mode.
        bool testHooks = false;
        // The Engine.IO ping values the peer announces, in milliseconds.
        int pingIntervalMs = 25000;
        int pingTimeoutMs = 20000;
    };

    // An answer of the peer to a call of this server.
    struct Reply {
        int status = 0;
        std::string body;
    };

    // Starts node with the script. nullptr, with the reason in error, when Node or the script's packages are
    // missing or the peer did not report its address.
    static std::unique_ptr<SocketPeer> Start(const Launch& launch, std::string& error);

    // "http://127.0.0.1:PORT/chat"
    const std::string& Url() const { return url; }

    // The uuids of the players with a live link; nullopt when the peer did not answer.
    std::optional<std::set<std::string>> LinkedPlayers() const;
    // A test hook of the peer: POST of a JSON body, or GET when body is empty; nullopt when it did not answer.
    std::optional<Reply> Control(const std::string& path, const std::string& jsonBody = "") const;

private:
    ChildProcess process;
    std::string url;
    int port = 0;
    std::string secret;

    std::optional<Reply> Call(const std::string& path, const std::string& jsonBody) const;
};
