/*
 * Runs the Node chat peer as a child process and talks to it over loopback HTTP. Start creates the
 * object and its keeper thread, then waits for the outcome of the first launch; from then on Keep
 * waits for the child to exit and launches it again through Spawn. Control and LinkedPlayers go
 * through Call, on the calling thread. The mutex guards stopping and running, the two fields the
 * keeper shares with the destructor.
 */
#include "devserver/SocketPeer.h"

#include <httplib.h>
#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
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
    auto peer = std::make_unique<SocketPeer>(launch);
    std::promise<std::string> started;
    std::future<std::string> outcome = started.get_future();
    // The thread may hold a plain pointer because the destructor joins it before the members go.
    peer->keeper = std::thread(&SocketPeer::Keep, peer.get(), std::move(started));
    // Blocks until the first Spawn has ended; an empty text means success. Passing through the
    // future also makes url and port, written by the keeper, visible to this thread.
    error = outcome.get();
    if (error.empty()) return peer;
    peer->keeper.join();
    return nullptr;
}

SocketPeer::~SocketPeer() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
        // Killing the child ends the keeper's WaitForExit. Between runs there is nothing to kill,
        // and the notify below ends its pause instead. stopping is set first, so the keeper sees
        // it whichever way it wakes.
        if (running > 0) kill(running, SIGKILL);
    }
    changed.notify_all();
    if (keeper.joinable()) keeper.join();
}

void SocketPeer::Keep(std::promise<std::string> started) {
    std::string error;
    if (!Spawn(0, error)) {
        started.set_value(error);
        return;
    }
    started.set_value("");
    std::chrono::milliseconds pause = FirstRetry;
    while (true) {
        const auto since = std::chrono::steady_clock::now();
        process.WaitForExit();
        std::unique_lock lock(mutex);
        running = -1;
        if (stopping) return;
        // Only a run of at least SteadyRun resets the pause; a peer that starts but soon exits
        // keeps backing off.
        if (std::chrono::steady_clock::now() - since >= SteadyRun) pause = FirstRetry;
        bool back = false;
        while (!back) {
            std::cerr << "devserver: the socket peer stopped; it starts again in " << pause.count() << " ms\n";
            if (changed.wait_for(lock, pause, [this] { return stopping; })) return;
            // The pauses run 100, 200, 400, 800, 1600, 3200 and then 5000 ms, where doubling would
            // give 6400.
            pause = std::min(pause * 2, std::chrono::milliseconds(LastRetry));
            // Spawn locks the same mutex itself, so holding it here would deadlock. The destructor
            // can also get in while Node starts.
            lock.unlock();
            back = Spawn(port, error);
            lock.lock();
            if (!back && !stopping) std::cerr << "devserver: the socket peer did not start again: " << error << "\n";
        }
    }
}

bool SocketPeer::Spawn(int wantedPort, std::string& error) {
    std::vector<std::string> args = {"node",
                                     launch.script,
                                     "--port",
                                     std::to_string(wantedPort),
                                     "--backend",
                                     launch.backendUrl,
                                     "--ping-interval",
                                     std::to_string(launch.pingIntervalMs),
                                     "--ping-timeout",
                                     std::to_string(launch.pingTimeoutMs)};
    if (launch.testHooks) args.push_back("--test-hooks");
    std::string line;
    if (!process.Start(args, line, error, {std::string(SecretVariable) + "=" + launch.secret})) {
        error = "Node did not start the socket peer (" + error + ")";
        return false;
    }
    const int reported =
        line.rfind(AnnouncePrefix, 0) == 0 ? std::atoi(line.substr(std::string(AnnouncePrefix).size()).c_str()) : 0;
    // On a restart the port must be the earlier one, because url and port are not written again
    // and the game already holds that address.
    if (reported <= 0 || reported > 65535 || (wantedPort != 0 && reported != wantedPort)) {
        process.Kill();
        error = "the socket peer did not report its address (got \"" + line + "\")";
        return false;
    }
    if (wantedPort == 0) {
        port = reported;
        url = line.substr(std::string("socket on ").size());
    }
    // The destructor may have run its kill while Node was starting, when running was still -1.
    // Testing stopping and setting running under one lock means that either this kill or the
    // destructor's ends the child; otherwise the join would wait on it for good.
    std::lock_guard lock(mutex);
    if (stopping) {
        process.Kill();
        error = "the server is stopping";
        return false;
    }
    running = process.Pid();
    return true;
}

std::optional<std::set<std::string>> SocketPeer::LinkedPlayers() const {
    const auto reply = Call("/internal/links", "");
    if (!reply || reply->status != 200) return std::nullopt;
    const auto list = nlohmann::json::parse(reply->body, nullptr, false);
    // A reply that is not JSON parses to a discarded value, which is no array either. The caller
    // thus gets nullopt for an unusable answer and an empty set when no player is linked.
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
    const httplib::Headers headers = {{SecretHeader, launch.secret}};
    // An empty body selects GET, so a POST without fields has to pass "{}". A status other than
    // 200 still comes back as a Reply; nullopt means that no answer arrived.
    const auto result =
        jsonBody.empty() ? client.Get(path, headers) : client.Post(path, headers, jsonBody, "application/json");
    if (!result) return std::nullopt;
    return Reply{result->status, result->body};
}
