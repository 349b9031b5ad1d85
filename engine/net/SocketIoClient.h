#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

// A socket.io client (Engine.IO 4, WebSocket transport only, no long-polling) for one namespace, with its own I/O
// thread. Every handler runs on that thread; Emit may be called from any thread and hands the packet over
// without waiting. A dropped link is reconnected with a growing, jittered delay; emits made while the link is
// down are dropped. Destruction stops the timers and joins the thread: no handler runs after it.
class SocketIoClient {
public:
    using EventHandler = std::function<void(const nlohmann::json& args)>;

    struct Options {
        // The Engine.IO endpoint; "?EIO=4&transport=websocket" is appended.
        std::string path = "/socket.io/";
        // From the start of an attempt until the namespace is joined.
        std::chrono::milliseconds connectTimeout{20000};
        bool reconnection = true;
        std::chrono::milliseconds reconnectionDelay{1000};
        std::chrono::milliseconds reconnectionDelayMax{5000};
        double randomizationFactor = 0.5;
        // The namespace CONNECT payload, asked for at every attempt on the I/O thread; none when empty or when it
        // gives no JSON object.
        std::function<nlohmann::json()> auth;
        // Uniform draws in [0, 1) for the jitter; a private seeded source when empty.
        std::function<double()> random;
    };

    // url: "http://host:port/namespace" (a missing namespace is "/"). Nothing connects before Connect.
    SocketIoClient(std::string url, Options options);
    ~SocketIoClient();
    SocketIoClient(const SocketIoClient&) = delete;
    SocketIoClient& operator=(const SocketIoClient&) = delete;

    // Handlers are set before Connect; an event without one is dropped.
    void On(const std::string& event, EventHandler handler);
    void OnConnected(std::function<void()> handler);
    void OnDisconnected(std::function<void(const std::string& reason)> handler);

    // Starts the first attempt and returns at once; later calls do nothing.
    void Connect();
    // Sends "event" with the given arguments (a JSON array) while joined; dropped otherwise.
    void Emit(const std::string& event, nlohmann::json args);
    bool IsConnected() const;
    // Connect was called and its first attempt has neither joined nor failed yet.
    bool IsConnecting() const;

    // The wait before reconnection attempt number attempt (0 for the first retry): delay × 2^attempt, moved by
    // up to factor of itself up or down by the draw, capped at max.
    static std::chrono::milliseconds BackoffDelay(int attempt, const Options& options, double draw);

    // What a packet of the wire means to the client; exposed for the fuzz target and tests.
    struct Packet {
        enum class Kind { Open, Close, Ping, Pong, Connect, ConnectError, Disconnect, Event, Noop, Other, Bad };
        Kind kind = Kind::Bad;
        std::string nsp;
        // Open: the handshake; Connect, ConnectError: the payload; Event: the arguments after the name.
        nlohmann::json data;
        std::string event;
        // Why a Bad packet was refused.
        std::string problem;
    };
    static Packet Parse(const std::string& frame);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};
