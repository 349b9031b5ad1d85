#include "devserver/SocketPeer.h"

#include <filesystem>

namespace {
constexpr const char* AnnouncePrefix = "socket on http://127.0.0.1:";
}  // namespace

std::unique_ptr<SocketPeer> SocketPeer::Start(const std::string& script, const std::string& backendUrl, bool testHooks,
                                              std::string& error) {
    const std::filesystem::path path(script);
    if (!std::filesystem::exists(path)) {
        error = "the socket peer " + script + " is missing";
        return nullptr;
    }
    if (!std::filesystem::exists(path.parent_path() / "node_modules")) {
        error = "the socket peer's packages are missing (scripts/setup installs them)";
        return nullptr;
    }
    auto peer = std::make_unique<SocketPeer>();
    std::vector<std::string> args = {"node", script, "--port", "0", "--backend", backendUrl};
    if (testHooks) args.push_back("--test-hooks");
    std::string line;
    if (!peer->process.Start(args, line, error)) {
        error = "Node did not start the socket peer (" + error + ")";
        return nullptr;
    }
    if (line.rfind(AnnouncePrefix, 0) != 0) {
        error = "the socket peer did not report its address (got \"" + line + "\")";
        return nullptr;
    }
    peer->url = line.substr(std::string("socket on ").size());
    return peer;
}
