/*
 * Flattens a JSON settings file into a map from dotted keys to text, and answers lookups from that
 * map. Find and Set take the lock and load the file before they touch the map, so the first use of
 * either triggers the read. GetDouble parses the stored text on each call.
 */
#include "engine/io/Settings.h"

#include <charconv>
#include <cstdlib>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Resources.h"

using nlohmann::json;

namespace {
struct State {
    std::mutex mutex;
    bool loaded = false;
    std::map<std::string, std::string> values;
};

State& Shared() {
    static State state;
    return state;
}

std::string FilePath() {
    if (const char* path = std::getenv("PUPPY_SETTINGS"); path && *path) return path;
    return Resources::Root() + "/settings.json";
}

// {"a": {"b": 1}} stores "1" under "a.b", and an array is kept as its JSON text. A null is left
// out, so its key counts as absent. Members are visited in sorted order, so a literal "a.b" beside
// that object comes later and wins.
void Flatten(const json& node, const std::string& prefix, std::map<std::string, std::string>& out) {
    for (const auto& [name, value] : node.items()) {
        const std::string key = prefix.empty() ? name : prefix + "." + name;
        if (value.is_object()) {
            Flatten(value, key, out);
        } else if (value.is_string()) {
            out[key] = value.get<std::string>();
        } else if (!value.is_null()) {
            out[key] = value.dump();
        }
    }
}

// Called with the lock held. The parser's own message can quote the file, so only the path is logged.
void LoadOnce(State& state) {
    if (state.loaded) return;
    // Set before the read, so a missing or malformed file is not tried again until ResetForTests.
    state.loaded = true;
    const std::string path = FilePath();
    const std::optional<std::string> text = AtomicFile::ReadAll(path);
    if (!text) return;
    const json root = json::parse(*text, nullptr, false);
    if (!root.is_object()) {
        Debug::LogWarning("Settings: " + path + " is not a JSON object; using the defaults");
        return;
    }
    Flatten(root, "", state.values);
}

std::optional<std::string> Find(const std::string& key) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    LoadOnce(state);
    const auto found = state.values.find(key);
    if (found == state.values.end()) return std::nullopt;
    // Returns a copy, which stays valid after the lock is released and another thread calls Set.
    return found->second;
}
}  // namespace

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) {
    return Find(key).value_or(defaultValue);
}

double Settings::GetDouble(const std::string& key, double defaultValue) {
    const std::optional<std::string> text = Find(key);
    if (!text) return defaultValue;
    double value = 0.0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, value);
    // The number must use up the whole text: "12px" stops at the p and gives the default, as does
    // an empty text.
    if (error != std::errc() || stop != end) {
        Debug::LogWarning("Settings: " + key + " is not a number; using the default");
        return defaultValue;
    }
    return value;
}

bool Settings::Has(const std::string& key) {
    return Find(key).has_value();
}

void Settings::Set(const std::string& key, const std::string& value) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    // Loading first keeps the override: a later first load would write the file's value over it.
    LoadOnce(state);
    state.values[key] = value;
}

void Settings::ResetForTests() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.loaded = false;
    state.values.clear();
}
