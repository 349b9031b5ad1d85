#pragma once
#include <optional>
#include <string>

#include "devserver/StoreCatalog.h"

class Database;
class ServerClock;
class SocketPeer;

// What every route reads: the store, the clock and the values fixed at start.
struct ServerContext {
    Database& db;
    ServerClock& clock;
    std::string validId;
    // The "key" of the server-state reply, new at every start.
    std::string cryptKey;
    // What operator calls must carry; empty: no call is an operator's.
    std::string operatorKey;
    // What the chat socket's peer carries in its calls here, handed to it at its start; empty: no peer.
    std::string peerSecret;
    // The running peer, or null (HTTP only).
    SocketPeer* socketPeer = nullptr;
    // The key store receipts are signed with; empty: no receipt is accepted.
    std::string receiptKey;
    // The products purchase records may name.
    StoreCatalog catalog;
    // What every /test/ route must carry; empty: none is answered.
    std::string testHookKey;
    // A seeded server's seed (--clock-seed): its draws come from it, so a seeded run meets the same answers.
    std::optional<int> seed = std::nullopt;
};
