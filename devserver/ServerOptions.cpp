/*
 * Builds the server's settings in layers: the struct's defaults, then the environment, then the
 * command line from left to right, so the last word on a setting wins. Each value is checked as it
 * is read, and the rules that tie two settings together are checked once all are known. The first
 * problem ends parsing with a message.
 */
#include "devserver/ServerOptions.h"

#include <charconv>

// The first element of args is already read as an option, so the program's own name must not be in
// it. On success error is left as it was.
std::optional<ServerOptions> ServerOptions::Parse(const std::vector<std::string>& args, std::string& error,
                                                  const Environment& environment) {
    ServerOptions options;
    // The environment's values first, so that an option given overrides them.
    const auto fromEnvironment = [&](const char* name, std::string& value) {
        // The default Environment is an empty function, and calling one would throw, hence the
        // test.
        const char* set = environment ? environment(name) : nullptr;
        // A variable set to an empty string counts as not set and leaves the default.
        if (set && *set) value = set;
    };
    fromEnvironment(DbVariable, options.dbPath);
    fromEnvironment(OperatorKeyVariable, options.operatorKey);
    fromEnvironment(ReceiptKeyVariable, options.receiptKey);
    fromEnvironment(TestHookKeyVariable, options.testHookKey);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Options without a value are handled first and skip the value check below, so they may
        // stand last.
        if (arg == "--test-mode") {
            options.testMode = true;
            continue;
        }
        if (arg == "--no-seed") {
            options.seed = false;
            continue;
        }
        if (arg == "--no-socket") {
            // An empty path means no socket. A later --socket-peer sets one again, since the
            // arguments apply in order.
            options.socketPeer.clear();
            continue;
        }
        // Checked before the value, so a mistyped last option is reported as unknown rather than
        // as lacking a value. A new option that takes a value belongs both in this list and in the
        // chain below.
        if (arg != "--port" && arg != "--db" && arg != "--valid-id" && arg != "--tables" && arg != "--operator-key" &&
            arg != "--socket-peer" && arg != "--socket-ping-interval" && arg != "--socket-ping-timeout" &&
            arg != "--receipt-key" && arg != "--catalog" && arg != "--clock-seed") {
            error = "unknown option " + arg;
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        // Takes the next argument whatever it looks like and moves i past it: after --db, even
        // "--no-seed" is read as a file name.
        const std::string& value = args[++i];
        if (arg == "--port") {
            int port = -1;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), port);
            // Comparing end with the end of the text refuses trailing characters: "80x" parses as
            // 80 but stops before the x. An empty value fails through ec, and 70000 fits an int
            // but not the port range.
            if (ec != std::errc() || end != value.data() + value.size() || port < 0 || port > 65535) {
                error = "bad port " + value;
                return std::nullopt;
            }
            options.port = port;
        } else if (arg == "--socket-ping-interval" || arg == "--socket-ping-timeout") {
            int ms = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), ms);
            if (ec != std::errc() || end != value.data() + value.size() || ms < MinPingMs || ms > MaxPingMs) {
                // substr(2) drops the two dashes, so a timeout of 10 reads "bad
                // socket-ping-timeout 10 (milliseconds, 50..600000)".
                error = "bad " + arg.substr(2) + " " + value + " (milliseconds, " + std::to_string(MinPingMs) + ".." +
                        std::to_string(MaxPingMs) + ")";
                return std::nullopt;
            }
            (arg == "--socket-ping-interval" ? options.socketPingIntervalMs : options.socketPingTimeoutMs) = ms;
        } else if (arg == "--clock-seed") {
            int seed = -1;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
            // from_chars accepts a minus sign for an int, so "-5" parses and has to be refused by
            // the sign test.
            if (ec != std::errc() || end != value.data() + value.size() || seed < 0) {
                error = "bad clock seed " + value + " (a whole number, 0 or more)";
                return std::nullopt;
            }
            options.clockSeed = seed;
        } else if (value.empty()) {
            // The numeric options above refuse an empty value themselves. For the text options
            // this means that a key taken from the environment can be replaced on the command line
            // but not blanked.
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
            // Only --valid-id is left here. An option added to the list above without its own
            // branch would end up here and overwrite the package id.
            options.validId = value;
        }
    }
    // Checked after the loop because --test-mode may stand anywhere among the arguments.
    if (options.testMode && options.testHookKey.empty()) {
        error = std::string("--test-mode needs a test-hook key in $") + TestHookKeyVariable;
        return std::nullopt;
    }
    // Compares the final values, as the operator key may come from either source. This applies
    // without --test-mode too, while two empty keys are allowed.
    if (!options.testHookKey.empty() && options.testHookKey == options.operatorKey) {
        error = "the test-hook key must not be the operator key";
        return std::nullopt;
    }
    return options;
}

// The defaults are typed into this text, not taken from the struct, so a changed default, such as
// the 25000 and 20000 of the ping values, has to be changed here as well.
const char* ServerOptions::Usage() {
    return "usage: devserver [--port N] [--db FILE] [--valid-id ID] [--tables FILE] [--operator-key KEY] "
           "[--socket-peer FILE | --no-socket] [--socket-ping-interval MS] [--socket-ping-timeout MS]\n"
           "       [--receipt-key KEY] [--catalog FILE] [--test-mode] [--no-seed] [--clock-seed N]\n"
           "  --port N      port on 127.0.0.1 (0 or absent: a free port)\n"
           "  --db FILE     the SQLite database (default: $DEVSERVER_DB, else devserver.db)\n"
           "  --valid-id ID the only package id accepted as validId (default com.puppyidle.game)\n"
           "  --tables FILE the workbook served for the table download (default: the built tables.xlsx)\n"
           "  --operator-key KEY  the key operator calls (notices, bans and removals of other players) carry in\n"
           "                the X-Operator-Key header; default: $DEVSERVER_OPERATOR_KEY, else none\n"
           "  --socket-peer FILE  the Node script of the chat socket (default: the one beside the sources)\n"
           "  --no-socket   no chat socket: HTTP only\n"
           "  --socket-ping-interval MS, --socket-ping-timeout MS  the ping values the chat socket announces\n"
           "                (default 25000 and 20000)\n"
           "  --receipt-key KEY  the key store receipts are signed with (the game's store.receiptKey); without\n"
           "                it every purchase record is refused; default: $DEVSERVER_RECEIPT_KEY\n"
           "  --catalog FILE the store catalog (default: the built store/StoreCatalog.json)\n"
           "  --test-mode   enable the /test/ hooks (delays, forced replies, request log, clock, socket pushes);\n"
           "                each call must carry the key of $DEVSERVER_TEST_HOOK_KEY in the X-Test-Hook-Key header\n"
           "  --no-seed     a new database starts empty, without the 30 seeded PvP rivals\n"
           "  --clock-seed N  the clock starts where the game's --seed N starts its own; with --test-mode it then\n"
           "                moves only by /test/clock, so no wall time enters what the routes read\n";
}
