#pragma once
#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "devserver/ChildProcess.h"

// The chat socket's peer: the Node script, run as this server's child on a free port of 127.0.0.1. It checks each
// link's player with this server (the identity route), relays chat between the links and stores each record it
// relays here. This server hands it a secret at its start (in the environment, never on its command line or in a
// log); the peer's calls here carry it, and so do this server's calls to the peer.
// A peer that exits is started again, after a pause that doubles up to a few seconds, on the same port and with
// the same secret, so the game's socket address and this server's calls stay valid. Its keeper thread starts it
// each time and lives as long as this object, since a child dies with the thread that started it.
class SocketPeer {
public:
    static constexpr std::chrono::milliseconds FirstRetry{100};
    static constexpr std::chrono::milliseconds LastRetry{5'000};
    // A peer that ran this long before it stopped is started again after the first pause.
    static constexpr std::chrono::seconds SteadyRun{30};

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
    explicit SocketPeer(Launch launch) : launch(std::move(launch)) {}
    // Ends the peer for good.
    ~SocketPeer();
    SocketPeer(const SocketPeer&) = delete;
    SocketPeer& operator=(const SocketPeer&) = delete;

    // "http://127.0.0.1:PORT/chat"
    const std::string& Url() const { return url; }

    // The uuids of the players with a live link; nullopt when the peer did not answer.
    std::optional<std::set<std::string>> LinkedPlayers() const;
    // A test hook of the peer: POST of a JSON body, or GET when body is empty; nullopt when it did not answer.
    std::optional<Reply> Control(const std::string& path, const std::string& jsonBody = "") const;

private:
    const Launch launch;
    // Set by the first start, before Start returns, and kept by every later one.
    std::string url;
    int port = 0;
    // Touched by the keeper thread only.
    ChildProcess process;
    std::thread keeper;
    std::mutex mutex;
    std::condition_variable changed;
    bool stopping = false;
    // The running peer's process id, for the destructor's kill; -1 between runs.
    pid_t running = -1;

    void Keep(std::promise<std::string> started);
    // Runs the peer on wantedPort (0: a free one); false with the reason in error.
    bool Spawn(int wantedPort, std::string& error);
    std::optional<Reply> Call(const std::string& path, const std::string& jsonBody) const;
};
