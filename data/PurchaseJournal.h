#pragma once
#include <cstdint>
#include <optional>
#include <string>

// Which store transactions were granted to whom, and the save version that holds each grant, kept in the data
// folder ("/purchase.journal") beside the saves. An entry is written before its grant runs and names the version
// of the one local save that follows it, so a save loaded after a crash holds the grant exactly when its version
// is at least the entry's. Versions lost in a crash are given out again by the next run's saves, so the entries
// that name a version later than the loaded save are forgotten before that run grants anything. Main thread only.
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
    // Forgets userId's entries whose grant is not in the save loaded at version, and logs how many: start-up calls
    // it once the save is chosen and before anything is saved.
    static int ForgetLaterThan(const std::string& userId, int64_t version);
};
