// The friends' client: two players of their own on the local backend who befriend its other players and gift them
// friend points, a few looks a wall second until stopped. One line per action on the standard output.
#include <signal.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "devserver/ServerOptions.h"
#include "devserver/friendclient/FriendClient.h"

namespace {
constexpr auto LookEvery = std::chrono::milliseconds(300);
// Every tenth look asks the recommendations and gifts; the others only answer requests.
constexpr int FullLookEvery = 10;

volatile std::sig_atomic_t stopped = 0;

void Stop(int) {
    stopped = 1;
}

int Usage(const std::string& error) {
    std::cerr << "friendclient: " << error << "\n"
              << "usage: friendclient --backend http://HOST:PORT [--valid-id ID]\n";
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string url;
    std::string validId = ServerOptions().validId;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name != "--backend" && name != "--valid-id") return Usage("unknown option " + name);
        if (i + 1 >= args.size() || args[i + 1].empty()) return Usage(name + " needs a value");
        (name == "--backend" ? url : validId) = args[++i];
    }
    if (url.rfind("http://", 0) != 0) return Usage("--backend needs an http:// address");
    std::signal(SIGTERM, Stop);
    std::signal(SIGINT, Stop);

    FriendClient client(url, validId, [](const std::string& line) { std::cout << line << std::endl; });
    std::cout << "friends' client at " << url << std::endl;
    for (int look = 0; !stopped; ++look) {
        client.Look(look % FullLookEvery == 0);
        std::this_thread::sleep_for(LookEvery);
    }
    return 0;
}
