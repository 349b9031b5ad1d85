/*
 * Writes the same input bytes first as the store's file and then as the purchase journal, and
 * checks that changing one entry leaves the others alone. Both files lie in a temporary folder
 * that the initializer makes and sets as the data path, so it has to run before any input.
 */
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "data/PurchaseJournal.h"
#include "engine/core/Debug.h"
#include "engine/io/DataPath.h"
#include "engine/platform/Store.h"

namespace {
std::string folder;

// Truncates the file, so nothing of the previous input is left behind a shorter one.
void WriteFile(const std::string& name, const uint8_t* data, std::size_t size) {
    std::ofstream(folder + "/" + name, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), size);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Debug::SetConsole(false);
    char path[] = "/dev/shm/kept_transactions_fuzz.XXXXXX";
    if (!mkdtemp(path)) std::abort();
    folder = path;
    DataPath::Set(folder);
    return 0;
}

// The store's kept transactions and the purchase journal, read from any file: finishing the first unfinished
// transaction leaves the others as they were read, and a journal entry written comes back beside the others.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    WriteFile("store", data, size);
    Store::ResetForTests();
    const std::vector<Store::Purchase> before = Store::Unfinished();
    if (!before.empty()) {
        Store::Finish(before.front().transactionId);
        // Resetting again makes the comparison use what Finish left in the file, not what the
        // store held in memory.
        Store::ResetForTests();
        const std::vector<Store::Purchase> after = Store::Unfinished();
        std::size_t kept = 0;
        // Entries that share the finished id are expected to go together: ids A, B, A leave one.
        for (const Store::Purchase& purchase : before)
            if (purchase.transactionId != before.front().transactionId) ++kept;
        if (after.size() != kept) __builtin_trap();
    }

    WriteFile("purchase.journal", data, size);
    // Looked up before the write, to be compared with the same lookup after it.
    const std::optional<PurchaseJournal::Entry> read = PurchaseJournal::Find("fuzz-other");
    if (!PurchaseJournal::Write("fuzz-new", {"uid", "package.2", 7})) __builtin_trap();
    const std::optional<PurchaseJournal::Entry> written = PurchaseJournal::Find("fuzz-new");
    if (!written || written->userId != "uid" || written->productId != "package.2" || written->version != 7)
        __builtin_trap();
    const std::optional<PurchaseJournal::Entry> again = PurchaseJournal::Find("fuzz-other");
    if (read.has_value() != again.has_value()) __builtin_trap();
    if (read && (read->userId != again->userId || read->version != again->version)) __builtin_trap();
    // The new entry has version 7, which is later than 6, so it must be gone afterwards.
    PurchaseJournal::ForgetLaterThan("uid", 6);
    if (PurchaseJournal::Find("fuzz-new")) __builtin_trap();
    return 0;
}
