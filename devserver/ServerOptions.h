#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The command line: devserver [--port N] [--db FILE] [--valid-id ID] [--tables FILE] [--operator-key KEY]
// [--socket-peer FILE | --no-socket] [--socket-ping-interval MS] [--socket-ping-timeout MS] [--receipt-key KEY]
// [--catalog FILE] [--test-mode] [--no-seed] [--clock-seed N]. Without --db, --operator-key or --receipt-key, the value comes
// from the environment (DbVariable, OperatorKeyVariable, ReceiptKeyVariable), which keeps it out of the process list;
// the test-hook key comes only from TestHookKeyVariable.
struct ServerOptions {
    int port = 0;  // 0: any free port
    std::string dbPath = "devserver.db";
    std::string validId = "com.puppyidle.game";
    // The workbook served for the table download; empty: "tables.xlsx" of the built-in resources.
    std::string tablesPath;
    bool testMode = false;
    // What every /test/ route must carry; --test-mode needs one, other than the operator key.
    std::string testHookKey;
    // A new database starts with the seeded PvP rivals.
    bool seed = true;
    // The seed of a seeded run: the clock starts where the game's clock of that seed does.
    std::optional<int> clockSeed;
    // What operator calls carry in their header; empty: operator calls are refused.
    std::string operatorKey;
    // The Node script of the chat socket's peer; empty: no socket, HTTP only.
    std::string socketPeer = DefaultSocketPeer;
    // The key store receipts are signed with; empty: every purchase record is refused.
    std::string receiptKey;
    // The store catalog; empty: "store/StoreCatalog.json" of the built-in resources.
    std::string catalogPath;
    // The ping values the socket's peer announces to its links, in milliseconds.
    int socketPingIntervalMs = 25000;
    int socketPingTimeoutMs = 20000;

    static constexpr int MinPingMs = 50;
    static constexpr int MaxPingMs = 600000;

#ifdef DEVSERVER_SOCKET_PEER
    static constexpr const char* DefaultSocketPeer = DEVSERVER_SOCKET_PEER;
#else
    static constexpr const char* DefaultSocketPeer = "";
#endif

    static constexpr const char* DbVariable = "DEVSERVER_DB";
    static constexpr const char* OperatorKeyVariable = "DEVSERVER_OPERATOR_KEY";
    static constexpr const char* ReceiptKeyVariable = "DEVSERVER_RECEIPT_KEY";
    static constexpr const char* TestHookKeyVariable = "DEVSERVER_TEST_HOOK_KEY";

    // A variable's value, or null when it is not set.
    using Environment = std::function<const char*(const char* name)>;

    // nullopt with the reason in error when an option is unknown or its value is missing or bad.
    static std::optional<ServerOptions> Parse(const std::vector<std::string>& args, std::string& error,
                                              const Environment& environment = {});
    static const char* Usage();
};
