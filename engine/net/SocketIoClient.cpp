#include "engine/net/SocketIoClient.h"

#include <algorithm>
#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket.hpp>
#include <cctype>
#include <cmath>
#include <deque>
#include <mutex>
#include <optional>
#include <random>
#include <thread>

#include "engine/core/Debug.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;
using Json = nlohmann::json;

namespace {
constexpr std::size_t DefaultMaxPayload = 1000000;

struct Address {
    std::string host;
    std::string port;
    std::string nsp;
};

std::optional<Address> ReadUrl(const std::string& url, std::string& problem) {
    std::string_view rest(url);
    for (const std::string_view scheme : {"http://", "ws://"}) {
        if (rest.starts_with(scheme)) {
            rest.remove_prefix(scheme.size());
            Address address;
            const std::size_t slash = rest.find('/');
            const std::string_view authority = rest.substr(0, slash);
            address.nsp = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
            const std::size_t colon = authority.rfind(':');
            address.host = std::string(authority.substr(0, colon));
            address.port = colon == std::string_view::npos ? "80" : std::string(authority.substr(colon + 1));
            if (address.host.empty() || address.port.empty() ||
                !std::all_of(address.port.begin(), address.port.end(),
                             [](unsigned char c) { return std::isdigit(c); })) {
                problem = "has no host and port";
                return std::nullopt;
            }
            if (address.nsp.size() > 1 && address.nsp.back() == '/') address.nsp.pop_back();
            return address;
        }
    }
    problem = "is not a plain http:// or ws:// address (TLS is not spoken)";
    return std::nullopt;
}

// The namespace prefix of a socket.io packet: "" for the main namespace, "/chat," for another.
std::string NamespacePrefix(const std::string& nsp) {
    return nsp == "/" ? std::string() : nsp + ",";
}

SocketIoClient::Packet Bad(std::string problem) {
    SocketIoClient::Packet packet;
    packet.problem = std::move(problem);
    return packet;
}

SocketIoClient::Packet ParseSocketIo(std::string_view text) {
    using Kind = SocketIoClient::Packet::Kind;
    if (text.empty()) return Bad("an empty socket.io packet");
    SocketIoClient::Packet packet;
    const char type = text.front();
    text.remove_prefix(1);
    switch (type) {
        case '0':
            packet.kind = Kind::Connect;
            break;
        case '1':
            packet.kind = Kind::Disconnect;
            break;
        case '2':
            packet.kind = Kind::Event;
            break;
        case '4':
            packet.kind = Kind::ConnectError;
            break;
        case '3':
        case '5':
        case '6':
            packet.kind = Kind::Other;
            break;
        default:
            return Bad("an unknown socket.io packet type");
    }
    if (type == '5' || type == '6') return packet;  // binary packets: not spoken here
    packet.nsp = "/";
    if (!text.empty() && text.front() == '/') {
        const std::size_t comma = text.find(',');
        packet.nsp = std::string(text.substr(0, comma));
        text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    }
    while (!text.empty() && std::isdigit(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);  // ack id
    if (text.empty()) {
        if (packet.kind == Kind::Event) return Bad("an event without arguments");
        return packet;
    }
    packet.data = Json::parse(text, nullptr, false);
    if (packet.data.is_discarded()) return Bad("a socket.io packet whose payload is not JSON");
    if (packet.kind == Kind::Event) {
        if (!packet.data.is_array() || packet.data.empty() || !packet.data.front().is_string()) {
            return Bad("an event that is not an array starting with its name");
        }
        packet.event = packet.data.front().get<std::string>();
        packet.data.erase(packet.data.begin());
    }
    return packet;
}
}  // namespace

SocketIoClient::Packet SocketIoClient::Parse(const std::string& frame) {
    if (frame.empty()) return Bad("an empty frame");
    Packet packet;
    const std::string_view body = std::string_view(frame).substr(1);
    switch (frame.front()) {
        case '0': {
            packet.kind = Packet::Kind::Open;
            packet.data = Json::parse(body, nullptr, false);
            const Json& open = packet.data;
            if (!open.is_object() || !open.contains("pingInterval") || !open["pingInterval"].is_number_unsigned() ||
                !open.contains("pingTimeout") || !open["pingTimeout"].is_number_unsigned()) {
                return Bad("an open packet without its ping interval and time-out");
            }
            return packet;
        }
        case '1':
            packet.kind = Packet::Kind::Close;
            return packet;
        case '2':
            packet.kind = Packet::Kind::Ping;
            packet.data = std::string(body);
            return packet;
        case '3':
            packet.kind = Packet::Kind::Pong;
            return packet;
        case '4':
            return ParseSocketIo(body);
        case '6':
            packet.kind = Packet::Kind::Noop;
            return packet;
        default:
            return Bad("an unknown Engine.IO packet type");
    }
}

std::chrono::milliseconds SocketIoClient::BackoffDelay(int attempt, const Options& options, double draw) {
    const double base = static_cast<double>(options.reconnectionDelay.count());
    const double cap = static_cast<double>(options.reconnectionDelayMax.count());
    double ms = base * std::pow(2.0, std::min(attempt, 62));
    if (options.randomizationFactor > 0.0) {
        const double deviation = std::floor(draw * options.randomizationFactor * ms);
        ms = (static_cast<long long>(std::floor(draw * 10.0)) & 1) == 0 ? ms - deviation : ms + deviation;
    }
    return std::chrono::milliseconds(static_cast<long long>(std::max(0.0, std::min(ms, cap))));
}

// Everything below runs on the I/O thread, except where a method says otherwise.
struct SocketIoClient::Impl {
    using Stream = beast::websocket::stream<beast::tcp_stream>;
    // One attempt's connection; handlers keep it alive until they have run.
    struct Link {
        explicit Link(asio::io_context& io) : stream(io) {}
        Stream stream;
        beast::flat_buffer buffer;
        std::deque<std::string> outbox;
        bool writing = false;
        int generation = 0;
    };
    enum class State { Idle, Connecting, Joined, Waiting, Stopped };

    Impl(std::string url, Options options) : url(std::move(url)), options(std::move(options)) {
        if (!this->options.random) {
            this->options.random = [engine = std::mt19937_64(std::random_device{}())]() mutable {
                return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
            };
        }
    }

    std::string url;
    Options options;
    std::map<std::string, EventHandler> handlers;
    std::function<void()> onConnected;
    std::function<void(const std::string&)> onDisconnected;

    asio::io_context io;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::thread thread;
    tcp::resolver resolver{io};
    asio::steady_timer connectTimer{io};
    asio::steady_timer pingTimer{io};
    asio::steady_timer retryTimer{io};

    Address address;
    std::shared_ptr<Link> link;
    State state = State::Idle;
    int generation = 0;
    int attempts = 0;
    std::chrono::milliseconds pingWindow{0};
    std::size_t maxPayload = DefaultMaxPayload;
    std::atomic<bool> joined{false};
    // Set once the first attempt joined or failed (or the client stopped): later retries run in the background.
    std::atomic<bool> firstAttemptOver{false};
    // Set by Connect before the thread starts; the thread object itself is the caller's alone.
    std::atomic<bool> started{false};

    bool Current(const std::shared_ptr<Link>& which) const {
        return state != State::Stopped && which == link && which->generation == generation;
    }

    void Start() {
        std::string problem;
        const std::optional<Address> read = ReadUrl(url, problem);
        if (!read) {
            Debug::LogError("socket: the address " + problem);
            firstAttemptOver = true;
            return;
        }
        address = *read;
        Attempt();
    }

    void Attempt() {
        state = State::Connecting;
        auto next = std::make_shared<Link>(io);
        next->generation = ++generation;
        link = next;
        connectTimer.expires_after(options.connectTimeout);
        connectTimer.async_wait([this, next](beast::error_code error) {
            if (!error && Current(next) && state == State::Connecting) Drop("connect timeout");
        });
        resolver.async_resolve(address.host, address.port,
                               [this, next](beast::error_code error, const tcp::resolver::results_type& results) {
                                   if (!Current(next)) return;
                                   if (error) return Drop("resolve: " + error.message());
                                   Open(next, results);
                               });
    }

    void Open(const std::shared_ptr<Link>& next, const tcp::resolver::results_type& results) {
        beast::get_lowest_layer(next->stream)
            .async_connect(results, [this, next](beast::error_code error, const tcp::endpoint&) {
                if (!Current(next)) return;
                if (error) return Drop("connect: " + error.message());
                next->stream.read_message_max(maxPayload);
                const std::string target = options.path + "?EIO=4&transport=websocket";
                next->stream.async_handshake(address.host + ":" + address.port, target,
                                             [this, next](beast::error_code failed) {
                                                 if (!Current(next)) return;
                                                 if (failed) return Drop("handshake: " + failed.message());
                                                 Read(next);
                                             });
            });
    }

    void Read(const std::shared_ptr<Link>& from) {
        from->stream.async_read(from->buffer, [this, from](beast::error_code error, std::size_t) {
            if (!Current(from)) return;
            if (error) return Drop("read: " + error.message());
            if (!from->stream.got_text()) {
                Debug::LogWarning("socket: a binary frame was dropped");
            } else {
                Handle(beast::buffers_to_string(from->buffer.data()));
            }
            from->buffer.consume(from->buffer.size());
            if (Current(from)) Read(from);
        });
    }

    void Handle(const std::string& frame) {
        const Packet packet = Parse(frame);
        switch (packet.kind) {
            case Packet::Kind::Bad:
                Debug::LogWarning("socket: dropped " + packet.problem);
                return;
            case Packet::Kind::Open: {
                pingWindow = std::chrono::milliseconds(packet.data["pingInterval"].get<long long>() +
                                                       packet.data["pingTimeout"].get<long long>());
                if (packet.data.contains("maxPayload") && packet.data["maxPayload"].is_number_unsigned()) {
                    maxPayload = std::max<std::size_t>(1, packet.data["maxPayload"].get<std::size_t>());
                }
                WatchPings();
                const Json auth = options.auth ? options.auth() : Json();
                Send("40" + NamespacePrefix(address.nsp) + (auth.is_object() ? auth.dump() : ""));
                return;
            }
            case Packet::Kind::Ping:
                WatchPings();
                Send("3" + packet.data.get<std::string>());
                return;
            case Packet::Kind::Close:
                return Drop("closed by the server");
            case Packet::Kind::Connect:
                if (packet.nsp != address.nsp || state != State::Connecting) return;
                connectTimer.cancel();
                state = State::Joined;
                attempts = 0;
                joined = true;
                firstAttemptOver = true;
                Debug::Log("socket: joined " + address.nsp);
                if (onConnected) onConnected();
                return;
            case Packet::Kind::ConnectError:
                if (packet.nsp != address.nsp) return;
                return Drop("refused: " +
                            (packet.data.is_object() ? packet.data.value("message", std::string()) : std::string()));
            case Packet::Kind::Disconnect:
                if (packet.nsp != address.nsp) return;
                return Drop("left by the server");
            case Packet::Kind::Event: {
                if (packet.nsp != address.nsp || state != State::Joined) return;
                const auto found = handlers.find(packet.event);
                if (found != handlers.end() && found->second) found->second(packet.data);
                return;
            }
            case Packet::Kind::Pong:
            case Packet::Kind::Noop:
            case Packet::Kind::Other:
                return;
        }
    }

    // The server pings every interval; no ping for interval + time-out is a dead link.
    void WatchPings() {
        const std::shared_ptr<Link> watched = link;
        pingTimer.expires_after(pingWindow);
        pingTimer.async_wait([this, watched](beast::error_code error) {
            if (!error && Current(watched)) Drop("ping timeout");
        });
    }

    void Send(std::string frame) {
        if (!link) return;
        if (frame.size() > maxPayload) {
            Debug::LogWarning("socket: a packet above the server's " + std::to_string(maxPayload) +
                              " bytes was dropped");
            return;
        }
        link->outbox.push_back(std::move(frame));
        Flush(link);
    }

    void Flush(const std::shared_ptr<Link>& to) {
        if (to->writing || to->outbox.empty()) return;
        to->writing = true;
        to->stream.text(true);
        to->stream.async_write(asio::buffer(to->outbox.front()), [this, to](beast::error_code error, std::size_t) {
            to->writing = false;
            if (!Current(to)) return;
            if (error) return Drop("write: " + error.message());
            to->outbox.pop_front();
            Flush(to);
        });
    }

    void Emit(const std::string& event, Json args) {
        if (state != State::Joined) {
            Debug::LogWarning("socket: \"" + event + "\" dropped while disconnected");
            return;
        }
        if (!args.is_array()) args = Json::array({std::move(args)});
        args.insert(args.begin(), event);
        Send("42" + NamespacePrefix(address.nsp) + args.dump());
    }

    void Close() {
        connectTimer.cancel();
        pingTimer.cancel();
        resolver.cancel();
        if (link) {
            beast::error_code ignored;
            beast::get_lowest_layer(link->stream).socket().close(ignored);
        }
    }

    void Drop(const std::string& reason) {
        if (state == State::Stopped) return;
        const bool wasJoined = state == State::Joined;
        Close();
        link.reset();
        ++generation;
        joined = false;
        firstAttemptOver = true;
        // One warning per outage: the retries that follow it are only logged.
        if (attempts == 0) {
            Debug::LogWarning("socket: " + reason);
        } else {
            Debug::Log("socket: " + reason);
        }
        if (wasJoined && onDisconnected) onDisconnected(reason);
        if (!options.reconnection) {
            state = State::Idle;
            return;
        }
        state = State::Waiting;
        retryTimer.expires_after(BackoffDelay(attempts++, options, options.random()));
        const int at = generation;
        retryTimer.async_wait([this, at](beast::error_code error) {
            if (!error && state == State::Waiting && at == generation) Attempt();
        });
    }

    void Stop() {
        state = State::Stopped;
        joined = false;
        firstAttemptOver = true;
        Close();
        retryTimer.cancel();
        link.reset();
    }
};

SocketIoClient::SocketIoClient(std::string url, Options options)
    : impl(std::make_unique<Impl>(std::move(url), std::move(options))) {}

SocketIoClient::~SocketIoClient() {
    if (!impl->thread.joinable()) return;
    asio::post(impl->io, [impl = impl.get()] { impl->Stop(); });
    impl->work.reset();
    impl->thread.join();
}

void SocketIoClient::On(const std::string& event, EventHandler handler) {
    if (impl->started) return Debug::LogError("socket: handler for \"" + event + "\" set after Connect");
    impl->handlers[event] = std::move(handler);
}

void SocketIoClient::OnConnected(std::function<void()> handler) {
    if (!impl->started) impl->onConnected = std::move(handler);
}

void SocketIoClient::OnDisconnected(std::function<void(const std::string& reason)> handler) {
    if (!impl->started) impl->onDisconnected = std::move(handler);
}

void SocketIoClient::Connect() {
    if (impl->started.exchange(true)) return;
    impl->work.emplace(impl->io.get_executor());
    asio::post(impl->io, [impl = impl.get()] { impl->Start(); });
    impl->thread = std::thread([impl = impl.get()] { impl->io.run(); });
}

void SocketIoClient::Emit(const std::string& event, nlohmann::json args) {
    if (!impl->started) return;
    asio::post(impl->io,
               [impl = impl.get(), event, args = std::move(args)]() mutable { impl->Emit(event, std::move(args)); });
}

bool SocketIoClient::IsConnected() const {
    return impl->joined;
}

bool SocketIoClient::IsConnecting() const {
    return impl->started && !impl->firstAttemptOver;
}
