/*
 * Reads whole files from one resource folder, refusing absolute names and names with a ".." part.
 * Load checks the name, then asks Root for the folder, which is worked out anew on each call, so
 * SetRoot takes effect at the next Load. The mutex guards only that override.
 */
#include "engine/io/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/io/AtomicFile.h"

namespace {
struct State {
    std::mutex mutex;
    std::string root;
};

State& Shared() {
    static State state;
    return state;
}

// Compares whole parts, so "ui/../x" is refused while "a..b" passes. A NUL is refused because a C
// path would end there.
bool IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) return false;
    while (!name.empty()) {
        std::size_t slash = name.find('/');
        if (name.substr(0, slash) == "..") return false;
        if (slash == std::string_view::npos) break;
        name.remove_prefix(slash + 1);
    }
    return true;
}

// Falls back to the current directory when the link cannot be read.
std::string ExecutableFolder() {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? "." : executable.parent_path().string();
}
}  // namespace

std::optional<std::vector<std::uint8_t>> Resources::Load(const std::string& name) {
    if (!IsSafeName(name)) {
        Debug::LogWarning("Resources: refused the name \"" + name + "\"");
        return std::nullopt;
    }
    std::optional<std::string> bytes = AtomicFile::ReadAll(Root() + "/" + name);
    if (!bytes) return std::nullopt;
    return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

void Resources::SetRoot(const std::string& folder) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.root = folder;
}

std::string Resources::Root() {
    {
        // The block releases the lock before the environment and the disk are consulted.
        State& state = Shared();
        std::lock_guard lock(state.mutex);
        if (!state.root.empty()) return state.root;
    }
    if (const char* folder = std::getenv("PUPPY_RESOURCES_DIR"); folder && *folder) return folder;
    const std::string beside = ExecutableFolder() + "/resources";
#ifdef GAME_RESOURCES_DIR
    // Programs run from the build tree (tests, the app before it is installed) find what the build packed.
    std::error_code error;
    if (!std::filesystem::is_directory(beside, error)) return GAME_RESOURCES_DIR;
#endif
    return beside;
}

void Resources::ResetForTests() {
    // An empty root means no override, so Root goes back to its other choices.
    SetRoot("");
}
