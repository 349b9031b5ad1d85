#include "devserver/SocketPeer.h"

#include <httplib.h>

#include <filesystem>
#include <nlohmann/json.hpp>

namespace {
constexpr const char* AnnouncePrefix = "socket on http://127.0.0.1:";
// The peer answers on the loopback at once or not at all (restarting, frozen by a test).
constexpr time_t ConnectSeconds = 1;
constexpr time_t ReadSeconds = 2;
}  // namespace

std::unique_ptr<SocketPeer> SocketPeer::Start(const Launch& launch, std::string& error) {
    const std::filesystem::path path(launch.script);
    if (!std::filesystem::exists(path)) {
        error = "the socket peer " + launch.script + " is missing";
        return nullptr;
    }
    if (!std::filesystem::exists(path.parent_path() / "node_modules")) {
        error = "the socket peer's packages are missing (scripts/setup installs them)";
        return nullptr;
    }
    auto peer = std::make_unique<SocketPeer>();
    std::vector<std::string> args = {"node",
                                     launch.script,
                                     "--port",
                                     "0",
                                     "--backend",
                                     launch.backendUrl,
                                     "--ping-interval",
                                     std::to_string(launch.pingIntervalMs),
                                     "--ping-timeout",
                                     std::to_string(launch.pingTimeoutMs)};
    if (launch.testHooks) args.push_back("--test-hooks");
    std::string line;
    if (!peer->process.Start(args, line, error, {std::string(SecretVariable) + "=" + launch.secret})) {
        error = "Node did not start the socket peer (" + error + ")";
        return nullptr;
    }
    if (line.rfind(AnnouncePrefix, 0) != 0) {
        error = "the socket peer did not report its address (got \"" + line + "\")";
        return nullptr;
    }
    const std::string rest = line.substr(std::string(AnnouncePrefix).size());
    peer->port = std::atoi(rest.c_str());
    if (peer->port <= 0 || peer->port > 65535) {
        error = "the socket peer did not report its address (got \"" + line + "\")";
        return nullptr;
    }
    peer->url = line.substr(std::string("socket on ").size());
    peer->secret = launch.secret;
    return peer;
}

std::optional<std::set<std::string>> SocketPeer::LinkedPlayers() const {
    const auto reply = Call("/internal/links", "");
    if (!reply || reply->status != 200) return std::nullopt;
    const auto list = nlohmann::json::parse(reply->body, nullptr, false);
    if (!list.is_array()) return std::nullopt;
    std::set<std::string> uuids;
    for (const auto& uuid : list)
        if (uuid.is_string()) uuids.insert(uuid.get<std::string>());
    return uuids;
}

std::optional<SocketPeer::Reply> SocketPeer::Control(const std::string& path, const std::string& jsonBody) const {
    return Call("/control/" + path, jsonBody);
}

std::optional<SocketPeer::Reply> SocketPeer::Call(const std::string& path, const std::string& jsonBody) const {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(ConnectSeconds);
    client.set_read_timeout(ReadSeconds);
    const httplib::Headers headers = {{SecretHeader, secret}};
    const auto result =
        jsonBody.empty() ? client.Get(path, headers) : client.Post(path, headers, jsonBody, "application/json");
    if (!result) return std::nullopt;
    return Reply{result->status, result->body};
}
