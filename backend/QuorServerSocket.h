#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/net/SocketIoClient.h"
#include "engine/time/DateTime.h"

// The one socket.io link to the chat server ("/chat" of QuorServer::serverSocketUrl) for the whole run: public
// and private chat and summon boasts both ways, and the server's three pushes. Its handlers run on the socket's
// thread: chat goes into Chat's locked queues, the identity answer is sent from there, and the other pushes reach
// the game through QuorServer::serverAction. The sends are called on the main thread and do not wait.
class QuorServerSocket {
public:
    static inline std::unique_ptr<SocketIoClient> client_Chat;

    // Builds the client and starts connecting; returns at once. A second call does nothing.
    static void ConnectChat();
    // Each takes the JSON text of a ChatSendProtocol and emits it as the event's one (string) argument.
    static void SendChat(const std::string& text);
    static void SendWhisper(const std::string& test);
    static void SendBrag(const std::string& text);

    // Copies the signed-in player's id, nickname and session token for the socket's thread; called at the login
    // and at every nickname change. The socket never reads the main thread's strings.
    static void PublishIdentity();
    // Copies the server clock (UTC) for the socket's thread, which stamps each chat arrival with the latest copy;
    // the chat's poll publishes it every frame. Before the first server time the device's UTC clock stands in.
    static void PublishServerClock(DateTime serverUtc);
    // The stamp an arrival gets now, in UTC ticks. Safe on any thread.
    static int64_t ArrivalTicks();

    // Whether a public line sent over a live link waits for the server to relay it back, for at most
    // RelayWaitSeconds of wall time. The fast runner waits it out, so the line's return never depends on the link's
    // speed. Safe on any thread.
    static bool AwaitsRelay();
    static constexpr double RelayWaitSeconds = 10.0;

    // The handlers of the inbound events, as the socket's thread runs them.
    static void OnChatEvent(const std::string& event, const nlohmann::json& args);
    static void OnRequestInfo();
    static void OnRefreshPackage();
    static void OnConnectionEnd();

    // Ends the link (its thread joins), forgets the identity and the observer.
    static void ResetForTests();
    // Sees every send (event and text) on the main thread, linked or not.
    static void ObserveSendsForTests(std::function<void(const std::string& event, const std::string& text)> observer);
};
