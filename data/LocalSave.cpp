/*
 * Turns a map of user records into an encrypted file and back. Write goes from map to JSON to
 * cipher text to disk; Read takes the same steps in reverse and stops at the first that fails. A
 * file that fails is moved or copied under a free ".bad-" name, which the warning in the log then
 * gives.
 */
#include "data/LocalSave.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/crypto/Crypt.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataPath.h"
#include "engine/io/LocalSaveWriter.h"
#include "engine/json/Json.h"
#include "engine/time/DateTime.h"

namespace {
// The folder's path doubles as the key text, so the log names files by their own name only.
std::string NameOf(std::string_view fileName) {
    // Drops the leading slashes, so "/pbdata" is logged as "pbdata". The name must hold some other
    // character, because substr throws when find_first_not_of finds none.
    return std::string(fileName.substr(fileName.find_first_not_of('/')));
}
}  // namespace

std::string LocalSave::PathOf(std::string_view fileName) {
    // Joins without a separator, so fileName has to bring its own leading "/".
    return DataPath::Get() + std::string(fileName);
}

bool LocalSave::Write(std::string_view fileName, const Dic& dic) {
    return AtomicFile::Write(PathOf(fileName), Crypt::Encrypt(ToJson(dic), DataPath::Get()));
}

LocalSave::Outcome LocalSave::Read(std::string_view fileName, Dic& dic) {
    // What was saved last, not what the disk held before the pending write.
    LocalSaveWriter::Flush();
    const std::string path = PathOf(fileName);
    std::error_code error;
    // With the error_code argument exists does not throw; a query that fails returns false and so
    // also ends as Missing.
    if (!std::filesystem::exists(path, error)) return Outcome::Missing;
    std::string reason;
    // Each condition's variable stays in scope in the branches after it, so a later step can use
    // the result of an earlier one, and reason names the step that failed.
    if (const std::optional<std::string> cipher = AtomicFile::ReadAll(path); !cipher) {
        reason = "it cannot be read";
    } else if (const std::optional<std::string> text = Crypt::Decrypt(*cipher, DataPath::Get()); !text) {
        reason = "it does not decrypt";
    } else if (Dic read; !FromJson(*text, read, &reason)) {
        reason = "it is no save map (" + reason + ")";
    } else {
        // Assigned only after the whole text was read, so a half-filled map does not reach the
        // caller.
        dic = std::move(read);
        return Outcome::Read;
    }
    // Moving the file away before returning keeps the next Write from replacing it.
    SetAside(fileName, reason);
    dic.clear();
    return Outcome::Unreadable;
}

namespace {
// "<file>.bad-<UTC ticks>", with "-2", "-3"... when that name is taken.
std::string FreeAsidePath(std::string_view fileName) {
    const std::string stem = LocalSave::PathOf(fileName) + ".bad-" + std::to_string(SystemClock::UtcNow().Ticks());
    std::string aside = stem;
    std::error_code error;
    // If the stem and "-2" are both taken, the loop ends with "-3".
    for (int n = 2; std::filesystem::exists(aside, error); ++n) aside = stem + "-" + std::to_string(n);
    return aside;
}

std::string FileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}
}  // namespace

void LocalSave::SetAside(std::string_view fileName, const std::string& reason) {
    const std::string aside = FreeAsidePath(fileName);
    std::error_code error;
    std::filesystem::rename(PathOf(fileName), aside, error);
    if (error) {
        // error.message() describes the code alone, whereas a thrown filesystem_error could put
        // the full path into the log.
        Debug::LogWarning("LocalSave: " + NameOf(fileName) + " is not used, " + reason +
                          "; it could not be set aside (" + error.message() + ")");
    } else {
        Debug::LogWarning("LocalSave: " + NameOf(fileName) + " is not used, " + reason + "; it is kept as " +
                          FileName(aside) + " and a new save starts");
    }
}

void LocalSave::CopyAside(std::string_view fileName, const std::string& reason) {
    const std::optional<std::string> bytes = AtomicFile::ReadAll(PathOf(fileName));
    // The bytes are copied as they lie on disk, still encrypted; when they could not be read, Keep
    // is not called.
    const std::optional<std::string> aside = bytes ? Keep(fileName, *bytes) : std::nullopt;
    Debug::LogWarning("LocalSave: " + NameOf(fileName) + ": " + reason + "; " +
                      (aside ? "a copy is kept as " + *aside : std::string("no copy could be kept")) +
                      " and a new record starts for this user");
}

std::optional<std::string> LocalSave::Keep(std::string_view fileName, std::string_view bytes) {
    const std::string aside = FreeAsidePath(fileName);
    if (!AtomicFile::Write(aside, bytes)) return std::nullopt;
    return FileName(aside);
}
