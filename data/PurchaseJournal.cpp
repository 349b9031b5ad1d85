/*
 * Records granted store transactions in a JSON object that maps each transaction id to its user,
 * product and save version. Nothing is cached: each operation reads the file afresh, and a change
 * writes the whole file back. Two changes must therefore not overlap, or the later write drops the
 * earlier one.
 */
#include "data/PurchaseJournal.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataPath.h"

namespace {
using Json = nlohmann::ordered_json;

std::string FilePath() {
    return DataPath::Get() + "/purchase.journal";
}

std::string TextOf(const Json& entry, const char* key) {
    const auto found = entry.find(key);
    // The type is checked first because get throws on a value that is not a string.
    return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// An entry as written; members of another kind read as empty, a version as 0.
PurchaseJournal::Entry EntryOf(const Json& entry) {
    const auto version = entry.find("version");
    return {TextOf(entry, "uid"), TextOf(entry, "product"),
            version != entry.end() && version->is_number_integer() ? version->get<int64_t>() : 0};
}

Json Read() {
    const std::optional<std::string> text = AtomicFile::ReadAll(FilePath());
    if (!text) return Json::object();
    // With exceptions turned off, a parse error gives a discarded value, which fails the is_object
    // test below.
    Json file = Json::parse(*text, nullptr, false);
    if (file.is_object()) return file;
    Debug::LogError("PurchaseJournal: the journal does not read; granted transactions may be granted again");
    return Json::object();
}
}  // namespace

std::optional<PurchaseJournal::Entry> PurchaseJournal::Find(const std::string& transactionId) {
    const Json file = Read();
    const auto found = file.find(transactionId);
    // An entry that is not an object counts as not found.
    if (found == file.end() || !found->is_object()) return std::nullopt;
    return EntryOf(*found);
}

bool PurchaseJournal::Write(const std::string& transactionId, const Entry& entry) {
    Json file = Read();
    // An id already present has its entry replaced. The indexing needs file to be an object, which
    // Read ensures.
    file[transactionId] = {{"uid", entry.userId}, {"product", entry.productId}, {"version", entry.version}};
    return AtomicFile::Write(FilePath(), file.dump());
}

int PurchaseJournal::ForgetLaterThan(const std::string& userId, int64_t version) {
    Json file = Read();
    int forgotten = 0;
    for (auto entry = file.begin(); entry != file.end();) {
        // For version 7 an entry of version 8 goes and one of version 7 stays; other users'
        // entries are kept.
        const bool lost = entry->is_object() && EntryOf(*entry).userId == userId && EntryOf(*entry).version > version;
        if (!lost) {
            ++entry;
            continue;
        }
        // erase returns the following entry, so the iterator is not advanced again; doing so would
        // skip one.
        entry = file.erase(entry);
        ++forgotten;
    }
    // With nothing removed the file is not rewritten.
    if (forgotten == 0) return 0;
    Debug::LogWarning("PurchaseJournal: " + std::to_string(forgotten) +
                      " granted transactions are not in the loaded save; the store's re-delivery grants them again");
    if (!AtomicFile::Write(FilePath(), file.dump()))
        Debug::LogError("PurchaseJournal: the journal could not be written");
    return forgotten;
}
