/*
 * Runs the chat link with main-thread state kept off the socket's thread. The main thread
 * publishes copies (the identity under a mutex, the clock ticks as an atomic), and the handlers
 * read those copies. An inbound chat event is parsed, stamped and queued, while pushes that touch
 * the shop or the save are wrapped as actions for QuorServer::serverAction. Outbound text passes
 * through Emit, and a public line also raises a counter that its own relay lowers again.
 */
#include "backend/QuorServerSocket.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>

#include "backend/ChatRecieveProtocol.h"
#include "backend/MessageBoxes.h"
#include "backend/QuorServer.h"
#include "backend/QuorUserInfoProtocol.h"
#include "battle/GameManager.h"
#include "data/Data.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "engine/net/SocketIoClient.h"
#include "engine/time/DateTime.h"
#include "shop/IAPBlock.h"
#include "social/Chat.h"
#include "ui/Pubilc_popup_panel.h"

namespace {
// The three strings are copied as one unit, so a token is never paired with another player's uuid.
struct Identity {
    std::string uuid;
    std::string nickname;
    std::string token;
};

std::mutex identityMutex;
Identity identity;

// Returns a copy made under the lock, so the caller may go on using the strings while
// PublishIdentity replaces the shared ones.
Identity CurrentIdentity() {
    std::lock_guard lock(identityMutex);
    return identity;
}

// Has no lock, so it must be set on the thread that calls the sends.
std::function<void(const std::string&, const std::string&)> sendObserver;

// The socket thread's copy of the server clock; 0 until the first server time.
std::atomic<int64_t> serverClockTicks{0};

// Own public lines sent and not yet relayed back, and the wall time after which they are waited for no more.
std::atomic<int> relaysAwaited{0};
// One deadline for all waiting lines: each send over a live link moves it, so the wait runs from
// the latest send.
std::atomic<std::chrono::steady_clock::rep> relayDeadline{0};

// Never goes below 0, since a relay may come after AwaitsRelay has given up and zeroed the count.
// A failed exchange reloads awaited, so the loop tests the fresh value.
void RelayArrived() {
    int awaited = relaysAwaited.load();
    while (awaited > 0 && !relaysAwaited.compare_exchange_weak(awaited, awaited - 1)) {
    }
}

void Emit(const char* event, const std::string& text) {
    if (sendObserver) sendObserver(event, text);
    // Before ConnectChat, or with no chat address, there is no client and the text is dropped
    // without a log.
    if (SocketIoClient* client = QuorServerSocket::client_Chat.get())
        client->Emit(event, nlohmann::json::array({text}));
}
}  // namespace

void QuorServerSocket::PublishIdentity() {
    std::lock_guard lock(identityMutex);
    identity = {QuorServer::userUUID, QuorServer::userNickname, QuorServer::sessionToken};
}

void QuorServerSocket::PublishServerClock(DateTime serverUtc) {
    // Relaxed order is enough, as no other data is published along with the ticks.
    serverClockTicks.store(serverUtc.Ticks(), std::memory_order_relaxed);
}

int64_t QuorServerSocket::ArrivalTicks() {
    const int64_t server = serverClockTicks.load(std::memory_order_relaxed);
    return server != 0 ? server : DateTime::UtcNow().Ticks();
}

void QuorServerSocket::ConnectChat() {
    if (client_Chat) return;
    if (QuorServer::serverSocketUrl().empty()) {
        Debug::Log("socket: no chat server address, chat is off");
        return;
    }
    // Comes before Connect, because the auth callback and the requestInfo answer read the
    // published copy.
    PublishIdentity();
    SocketIoClient::Options options;
    // The player's session proves whose link this is to a server that checks it; one that does not ignores it.
    options.auth = [] {
        // Reads the identity when the callback runs, not when it is registered. Without a token it
        // yields JSON null instead of an object with a blank token.
        const Identity now = CurrentIdentity();
        return now.token.empty() ? nlohmann::json() : nlohmann::json{{"uuid", now.uuid}, {"token", now.token}};
    };
    client_Chat = std::make_unique<SocketIoClient>(QuorServer::serverSocketUrl(), std::move(options));
    SocketIoClient* client = client_Chat.get();
    client->OnConnected([] { Debug::Log("connected"); });
    client->OnDisconnected([](const std::string&) { Debug::Log("disconnected"); });
    for (const char* event : {"publicchat", "privatechat", "publicbrag"}) {
        client->On(event, [event = std::string(event)](const nlohmann::json& args) { OnChatEvent(event, args); });
    }
    // The raw pointer is good for as long as the handler can run: the client owns the handler, and
    // its thread is joined when it is destroyed.
    client->On("requestInfo", [client](const nlohmann::json&) {
        OnRequestInfo();
        const Identity now = CurrentIdentity();
        client->Emit("userinfo", nlohmann::json::array({QuorUserInfoProtocol{now.uuid, now.nickname}.ToJson()}));
    });
    client->On("refreshPackage", [](const nlohmann::json&) { OnRefreshPackage(); });
    client->On("connectionEnd", [](const nlohmann::json&) { OnConnectionEnd(); });
    // Connecting comes last, so no event can arrive before its handler is registered.
    client->Connect();
}

void QuorServerSocket::SendChat(const std::string& text) {
    if (client_Chat && client_Chat->IsConnected()) {
        const auto wait = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(RelayWaitSeconds));
        // Deadline first, then count, then the emit. A relay that overtook the count would find 0
        // to lower, and the late increment would then wait for nothing; a count raised before the
        // deadline could be judged by the old one.
        relayDeadline.store((std::chrono::steady_clock::now() + wait).time_since_epoch().count());
        ++relaysAwaited;
    }
    Emit("publicchat", text);
}

bool QuorServerSocket::AwaitsRelay() {
    if (relaysAwaited.load() == 0) return false;
    if (std::chrono::steady_clock::now().time_since_epoch().count() < relayDeadline.load()) return true;
    // Lines whose relay never came are written off together: sends at 0 s and 4 s put the deadline
    // at 14 s, after which the count drops from 2 to 0.
    relaysAwaited.store(0);
    return false;
}

void QuorServerSocket::SendWhisper(const std::string& test) {
    Emit("privatechat", test);
}

void QuorServerSocket::SendBrag(const std::string& text) {
    Emit("publicbrag", text);
}

void QuorServerSocket::OnChatEvent(const std::string& event, const nlohmann::json& args) {
    const std::optional<ChatRecieveProtocol> record =
        args.is_array() && !args.empty()
            ? ChatRecieveProtocol::Parse(args.front(), CurrentIdentity().uuid, ArrivalTicks())
            : std::nullopt;
    if (!record) {
        Debug::LogWarning("chat: a \"" + event + "\" record without all its keys was dropped");
        return;
    }
    ChatQueue<ChatRecieveProtocol>& queue = event == "publicchat"    ? Chat::publicChatQueue
                                            : event == "privatechat" ? Chat::privateChatQueue
                                                                     : Chat::bragChatQueue;
    queue.Enqueue(*record);
    // Lowered after the enqueue, so whoever sees this relay end the wait finds the line already in
    // the queue.
    if (event == "publicchat" && record->isMine) RelayArrived();
}

void QuorServerSocket::OnRequestInfo() {
    Debug::Log("requestInfo");
}

void QuorServerSocket::OnRefreshPackage() {
    Debug::Log("refreshPackage");
    QuorServer::serverAction.Enqueue([] {
        QuorServer::GetShopList([](const std::string&) { IAPBlock::Refresh.Invoke(); },
                                [](const std::string& error) { Debug::Log("refreshPackage: " + error); });
    });
}

void QuorServerSocket::OnConnectionEnd() {
    Debug::Log("connectionEnd");
    QuorServer::serverAction.Enqueue([] {
        // Raised before ToJson runs, so the uploaded save carries the new version.
        ++Data::pbData.version;
        QuorServer::SaveUserData(
            Data::pbtable, ToJson(Data::pbData),
            [](const std::string&) {
                Debug::LogError("ConnectionEnd Success");
                // Pause and quit message wait for the save to succeed; a failed save is only
                // logged.
                GameManager::ForcePause(true);
                Pubilc_popup_panel* box = MessageBoxes::Game();
                if (MessageBoxes::Show(box, "There is an error, please try again later", "System Message")) {
                    box->SetButtonAction([] { Application::Quit(); });
                }
            },
            [](const std::string& error) { Debug::Log(error); });
    });
}

void QuorServerSocket::ObserveSendsForTests(
    std::function<void(const std::string& event, const std::string& text)> observer) {
    sendObserver = std::move(observer);
}

void QuorServerSocket::ResetForTests() {
    // Goes first: once the socket's thread has joined, no handler can touch the state cleared
    // below.
    client_Chat.reset();
    sendObserver = nullptr;
    serverClockTicks.store(0);
    relaysAwaited.store(0);
    std::lock_guard lock(identityMutex);
    identity = {};
}
