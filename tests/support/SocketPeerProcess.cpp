/*
 * Runs the Node socket peer as a child process and drives it over HTTP on the loopback address.
 * The constructor starts it, reads the port from the line it announces and stores it; Control and
 * Fetch then send each request there. A port of 0 marks a peer that did not start, and both give
 * up on it at once.
 */
#include "tests/support/SocketPeerProcess.h"

#include <httplib.h>

#include <charconv>
#include <filesystem>

namespace {
constexpr const char* AnnouncePrefix = "socket on http://127.0.0.1:";

// Each request gets its own client, and the timeouts keep a peer that does not answer from
// blocking a test for good.
httplib::Client MakeClient(int port) {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(std::chrono::seconds(5));
    client.set_read_timeout(std::chrono::seconds(10));
    return client;
}
}  // namespace

// A failed start leaves port at 0 and does not throw, so callers check Running() and read the
// reason from StartError().
SocketPeerProcess::SocketPeerProcess(int pingIntervalMs, int pingTimeoutMs, bool testHooks) {
    if (!std::filesystem::exists(std::filesystem::path(SOCKET_PEER_DIR) / "node_modules")) {
        startError = "the socket peer's packages are missing: run scripts/setup";
        return;
    }
    std::string line;
    // Port 0 lets the system pick a free one, which is why the real number has to be read back
    // from the announced line.
    std::vector<std::string> args = {"node",
                                     std::string(SOCKET_PEER_DIR) + "/peer.js",
                                     "--port",
                                     "0",
                                     "--ping-interval",
                                     std::to_string(pingIntervalMs),
                                     "--ping-timeout",
                                     std::to_string(pingTimeoutMs)};
    if (testHooks) args.push_back("--test-hooks");
    if (!process.Start(args, line, startError)) return;
    const std::string rest = line.rfind(AnnouncePrefix, 0) == 0 ? line.substr(std::string(AnnouncePrefix).size()) : "";
    int number = 0;
    // Parsing stops at the first non-digit: "40123/chat" gives 40123 and leaves "/chat", which
    // must match exactly. A line without the prefix leaves rest empty and fails here too.
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (ec != std::errc() || number <= 0 || std::string(end) != "/chat") {
        // The child is already running at this point, so it is stopped before the error is
        // reported.
        process.Kill();
        startError = "the socket peer did not report its address (got \"" + line + "\")";
        return;
    }
    port = number;
    chatUrl = "http://127.0.0.1:" + std::to_string(port) + "/chat";
}

// False covers a peer that is not running, a failed connection and any status but 200.
bool SocketPeerProcess::Control(const std::string& path, const nlohmann::json& body) const {
    if (!Running()) return false;
    httplib::Client client = MakeClient(port);
    const auto result = client.Post(path, body.dump(), "application/json");
    return result && result->status == 200;
}

nlohmann::json SocketPeerProcess::Fetch(const std::string& path) const {
    if (!Running()) return nlohmann::json();
    httplib::Client client = MakeClient(port);
    const auto result = client.Get(path);
    if (!result || result->status != 200) return nlohmann::json();
    // With exceptions off, a malformed body gives a discarded value, whereas a failed request
    // gives null; neither is an array.
    return nlohmann::json::parse(result->body, nullptr, false);
}

bool SocketPeerProcess::Push(const std::string& event, const std::optional<std::string>& payload,
                             const std::string& to) const {
    nlohmann::json body = {{"event", event}};
    // The payload travels as a JSON string holding raw text, not as nested JSON. Leaving the key
    // out means no argument, which differs from an empty string.
    if (payload) body["payload"] = *payload;
    if (!to.empty()) body["to"] = to;
    return Control("/control/push", body);
}

bool SocketPeerProcess::Freeze() const {
    // An explicit object sends "{}"; a default json value would send "null".
    return Control("/control/freeze", nlohmann::json::object());
}

bool SocketPeerProcess::Drop() const {
    return Control("/control/drop", nlohmann::json::object());
}

bool SocketPeerProcess::Restart(int downMs) const {
    return Control("/control/restart", {{"downMs", downMs}});
}

nlohmann::json SocketPeerProcess::Events() const {
    return Fetch("/control/events");
}

nlohmann::json SocketPeerProcess::Sockets() const {
    return Fetch("/control/sockets");
}
