#include "devserver/ServerOptions.h"

#include <charconv>

std::optional<ServerOptions> ServerOptions::Parse(const std::vector<std::string>& args, std::string& error,
                                                  const char* environmentKey) {
    ServerOptions options;
    if (environmentKey) options.operatorKey = environmentKey;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--test-mode") {
            options.testMode = true;
            continue;
        }
        if (arg == "--no-socket") {
            options.socketPeer.clear();
            continue;
        }
        if (arg != "--port" && arg != "--db" && arg != "--valid-id" && arg != "--tables" && arg != "--operator-key" &&
            arg != "--socket-peer" && arg != "--receipt-key" && arg != "--catalog") {
            error = "unknown option " + arg;
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        const std::string& value = args[++i];
        if (arg == "--port") {
            int port = -1;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), port);
            if (ec != std::errc() || end != value.data() + value.size() || port < 0 || port > 65535) {
                error = "bad port " + value;
                return std::nullopt;
            }
            options.port = port;
        } else if (value.empty()) {
            error = arg + " needs a value";
            return std::nullopt;
        } else if (arg == "--db") {
            options.dbPath = value;
        } else if (arg == "--tables") {
            options.tablesPath = value;
        } else if (arg == "--operator-key") {
            options.operatorKey = value;
        } else if (arg == "--socket-peer") {
            options.socketPeer = value;
        } else if (arg == "--receipt-key") {
            options.receiptKey = value;
        } else if (arg == "--catalog") {
            options.catalogPath = value;
        } else {
            options.validId = value;
        }
    }
    return options;
}

const char* ServerOptions::Usage() {
    return "usage: devserver [--port N] [--db FILE] [--valid-id ID] [--tables FILE] [--operator-key KEY] "
           "[--socket-peer FILE | --no-socket] [--receipt-key KEY] [--catalog FILE] [--test-mode]\n"
           "  --port N      port on 127.0.0.1 (0 or absent: a free port)\n"
           "  --db FILE     the SQLite database (default devserver.db)\n"
           "  --valid-id ID the only package id accepted as validId (default com.puppyidle.game)\n"
           "  --tables FILE the workbook served for the table download (default: the built tables.xlsx)\n"
           "  --operator-key KEY  the key operator calls (notices, bans and removals of other players) carry in\n"
           "                the X-Operator-Key header; default: $DEVSERVER_OPERATOR_KEY, else none\n"
           "  --socket-peer FILE  the Node script of the chat socket (default: the one beside the sources)\n"
           "  --no-socket   no chat socket: HTTP only\n"
           "  --receipt-key KEY  the key store receipts are signed with (the game's store.receiptKey); without\n"
           "                it every purchase record is refused\n"
           "  --catalog FILE the store catalog (default: the built store/StoreCatalog.json)\n"
           "  --test-mode   enable the /test/ hooks (delays, forced replies, request log, clock)\n";
}
