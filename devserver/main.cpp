// The local backend: answers the game's backend calls from one SQLite file on 127.0.0.1.
#include <httplib.h>
#include <pthread.h>
#include <signal.h>
#include <stdlib.h>

#include <iostream>
#include <memory>
#include <optional>
#include <thread>

#include "devserver/AccountRoutes.h"
#include "devserver/BoundedServer.h"
#include "devserver/Database.h"
#include "devserver/RivalSeed.h"
#include "devserver/RouteTable.h"
#include "devserver/Router.h"
#include "devserver/Routes.h"
#include "devserver/Secrets.h"
#include "devserver/ServerClock.h"
#include "devserver/ServerOptions.h"
#include "devserver/SocketPeer.h"
#include "devserver/SocketRoutes.h"
#include "devserver/TestHooks.h"
#include "engine/io/Resources.h"
#include "engine/time/SeededClock.h"

namespace {
constexpr size_t WorkerThreads = 32;  // delayed test requests hold a worker each

void Respond(httplib::Response& response, int status, const char* error) {
    response.status = status;
    response.set_content(ApiCall::Dump({{"error", error}}), "application/json");
}
}  // namespace

int main(int argc, char** argv) {
    std::string error;
    // Keys and the database path may come from the environment, which keeps them out of the process list.
    std::optional<ServerOptions> options = ServerOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error,
                                                                [](const char* name) { return getenv(name); });
    if (!options) {
        std::cerr << "devserver: " << error << "\n" << ServerOptions::Usage();
        return 2;
    }

    // SIGTERM and SIGINT are taken by a waiting thread; every other thread starts with them blocked.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // A client that hangs up mid-reply must not end the server.
    signal(SIGPIPE, SIG_IGN);

    std::unique_ptr<Database> db = Database::Open(options->dbPath, error);
    if (!db || !Routes::Prepare(*db)) {
        std::cerr << "devserver: cannot use the database " << options->dbPath << ": " << error << "\n";
        return 1;
    }

    const std::string catalogPath =
        options->catalogPath.empty() ? Resources::Root() + "/store/StoreCatalog.json" : options->catalogPath;
    std::optional<StoreCatalog> catalog = StoreCatalog::Load(catalogPath, error);
    if (!catalog) {
        std::cerr << "devserver: " << error << "\n";
        return 1;
    }

    ServerClock clock =
        options->clockSeed ? ServerClock(SeededClock::StartOf(*options->clockSeed), options->testMode) : ServerClock();
    if (options->seed && !RivalSeed::SeedNew(*db, clock.Now().Ticks())) {
        std::cerr << "devserver: cannot seed the rivals into " << options->dbPath << "\n";
        return 1;
    }
    // The peer's secret and address are set once it runs.
    ServerContext context{*db,
                          clock,
                          options->validId,
                          Secrets::NewKey(16),
                          options->operatorKey,
                          {},
                          nullptr,
                          options->receiptKey,
                          std::move(*catalog),
                          options->testHookKey,
                          options->clockSeed};
    BoundedServer::Limits limits;
    limits.workers = WorkerThreads;
    limits.bodyCap = Router::BodyCap;
    BoundedServer server(limits);
    server.set_tcp_nodelay(true);
    server.set_payload_max_length(Router::LargeBodyBytes);
    server.set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
        Respond(response, 500, "internal error");
    });
    server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.body.empty())
            Respond(response, response.status, response.status == 404 ? "no such path" : "bad request");
    });

    std::optional<TestHooks> hooks;
    if (options->testMode) hooks.emplace(clock);
    RouteTable table;
    Router router(server, context, hooks ? &*hooks : nullptr, table);
    Routes::Register(router, options->tablesPath.empty() ? Resources::Root() + "/tables.xlsx" : options->tablesPath);
    Router testRouter(server, context, nullptr, table);
    if (hooks) {
        hooks->Register(testRouter, table);
        AccountRoutes::RegisterTestHooks(testRouter);
        SocketRoutes::RegisterTestHooks(testRouter);
    }

    const int port = options->port == 0 ? server.bind_to_any_port("127.0.0.1")
                                        : (server.bind_to_port("127.0.0.1", options->port) ? options->port : -1);
    if (port <= 0) {
        std::cerr << "devserver: cannot listen on 127.0.0.1:" << options->port << "\n";
        return 1;
    }

    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        if (hooks) hooks->Stop();
        server.stop();
    });

    const std::string address = "http://127.0.0.1:" + std::to_string(port);
    // The peer checks its links' players with this server, so it starts once the port is bound.
    std::unique_ptr<SocketPeer> peer;
    std::string socketLine = "socket off: started with --no-socket";
    if (!options->socketPeer.empty()) {
        std::string peerError;
        const SocketPeer::Launch launch{options->socketPeer,           address,
                                        Secrets::NewKey(32),           options->testMode,
                                        options->socketPingIntervalMs, options->socketPingTimeoutMs};
        peer = SocketPeer::Start(launch, peerError);
        socketLine = peer ? "socket on " + peer->Url() : "socket off: " + peerError;
        if (!peer) std::cerr << "devserver: no chat socket, HTTP only: " << peerError << "\n";
        // Set before the first request is taken: the routes only read them.
        if (peer) {
            context.peerSecret = launch.secret;
            context.socketPeer = peer.get();
        }
    }

    std::cout << "listening on " << address << "\n" << socketLine << std::endl;
    const bool served = server.Listen();
    // When the server ended on its own, the stopper still waits for its signal.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    // A test run's last word: the routes its client left alone.
    if (hooks)
        for (const std::string& route : table.NeverCalled()) std::cout << "never called: " << route << "\n";
    return served ? 0 : 1;
}
