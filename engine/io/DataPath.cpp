/*
 * Resolves the data folder on first use and caches it under a mutex. Choose picks a candidate by
 * priority, Normalize makes it absolute, and Get creates it and keeps the answer until Set or
 * ResetForTests clears it. Those two flush pending writes first, while Get still gives the old
 * folder.
 */
#include "engine/io/DataPath.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/io/LocalSaveWriter.h"
#include "engine/io/PlayerPrefs.h"

namespace fs = std::filesystem;

namespace {
struct State {
    std::mutex mutex;
    std::string override;
    std::string resolved;  // empty until first asked for
};

State& Shared() {
    static State state;
    return state;
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string HomeFolder() {
    std::string home = Environment("HOME");
    if (!home.empty()) return home;
    // Without HOME the user database is asked, and the temporary folder is the last resort.
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    std::error_code error;
    return fs::temp_directory_path(error).string();
}

std::string Choose(const std::string& override) {
    if (!override.empty()) return override;
    if (std::string folder = Environment("PUPPY_DATA_DIR"); !folder.empty()) return folder;
    // A relative XDG_DATA_HOME is invalid and is ignored.
    if (std::string xdg = Environment("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/') return xdg + "/puppyidle";
    return HomeFolder() + "/.local/share/puppyidle";
}

std::string Normalize(const std::string& folder) {
    std::error_code error;
    fs::path absolute = fs::absolute(folder, error);
    // Works on the text alone, without following links: "/a/b/../c/" becomes "/a/c/" and then
    // loses its slash, while "/" stays.
    std::string text = (error ? fs::path(folder) : absolute).lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}
}  // namespace

std::string DataPath::Get() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    if (state.resolved.empty()) {
        state.resolved = Normalize(Choose(state.override));
        std::error_code error;
        fs::create_directories(state.resolved, error);
        // Failure only warns. The path is cached all the same, so creation is not tried again
        // until the cache is cleared.
        if (error) Debug::LogWarning("DataPath: could not create the data folder: " + error.message());
    }
    return state.resolved;
}

void DataPath::Set(const std::string& folder) {
    // A pending save belongs to the old folder.
    LocalSaveWriter::Flush();
    PlayerPrefs::FlushInstance();
    State& state = Shared();
    // Locked only after the flushes: the mutex is not recursive, so a flush that called Get on
    // this thread would otherwise block.
    std::lock_guard lock(state.mutex);
    state.override = folder;
    state.resolved.clear();
}

void DataPath::ResetForTests() {
    LocalSaveWriter::Flush();
    PlayerPrefs::FlushInstance();
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.override.clear();
    state.resolved.clear();
}
