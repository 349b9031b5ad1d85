#pragma once
#include <cstdint>
#include <optional>
#include <string>

// Which store transactions were granted to whom, and the save version that holds each grant, kept in the data
// folder ("/purchase.journal") beside the saves. An entry is written before its grant runs and names the version
// of the one local save that follows it, so after a crash a save of at least that version holds the grant and an
// older one does not. Main thread only.
class PurchaseJournal {
public:
    struct Entry {
        std::string userId;
        std::string productId;
        int64_t version = 0;
    };

    static std::optional<Entry> Find(const std::string& transactionId);
    // Written through to the disk; false when the file could not be written.
    static bool Write(const std::string& transactionId, const Entry& entry);
};
