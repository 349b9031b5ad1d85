#include "data/LocalSave.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/crypto/Crypt.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataPath.h"
#include "engine/json/Json.h"
#include "engine/time/DateTime.h"

namespace {
// The folder's path doubles as the key text, so the log names files by their own name only.
std::string NameOf(std::string_view fileName) {
    return std::string(fileName.substr(fileName.find_first_not_of('/')));
}
}  // namespace

std::string LocalSave::PathOf(std::string_view fileName) {
    return DataPath::Get() + std::string(fileName);
}

bool LocalSave::Write(std::string_view fileName, const Dic& dic) {
    return AtomicFile::Write(PathOf(fileName), Crypt::Encrypt(ToJson(dic), DataPath::Get()));
}

LocalSave::Outcome LocalSave::Read(std::string_view fileName, Dic& dic) {
    const std::string path = PathOf(fileName);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return Outcome::Missing;
    std::string reason;
    if (const std::optional<std::string> cipher = AtomicFile::ReadAll(path); !cipher) {
        reason = "it cannot be read";
    } else if (const std::optional<std::string> text = Crypt::Decrypt(*cipher, DataPath::Get()); !text) {
        reason = "it does not decrypt";
    } else if (Dic read; !FromJson(*text, read, &reason)) {
        reason = "it is no save map (" + reason + ")";
    } else {
        dic = std::move(read);
        return Outcome::Read;
    }
    SetAside(fileName, reason);
    dic.clear();
    return Outcome::Unreadable;
}

void LocalSave::SetAside(std::string_view fileName, const std::string& reason) {
    const std::string path = PathOf(fileName);
    const std::string stem = path + ".bad-" + std::to_string(SystemClock::UtcNow().Ticks());
    std::string aside = stem;
    std::error_code error;
    for (int n = 2; std::filesystem::exists(aside, error); ++n) aside = stem + "-" + std::to_string(n);
    std::filesystem::rename(path, aside, error);
    const std::string asideName = std::filesystem::path(aside).filename().string();
    if (error) {
        Debug::LogWarning("LocalSave: " + NameOf(fileName) + " is not used, " + reason +
                          "; it could not be set aside (" + error.message() + ")");
    } else {
        Debug::LogWarning("LocalSave: " + NameOf(fileName) + " is not used, " + reason + "; it is kept as " +
                          asideName + " and a new save starts");
    }
}
