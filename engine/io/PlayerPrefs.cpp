/*
 * Holds typed values in a map that is filled from a JSON file on first access and turned back into
 * JSON text on a save. The getters and setters load before they touch the map, so a change is laid
 * over what the file held. A change only sets dirty; Save builds the whole text and hands it to
 * the writer, and Flush waits on that writer. Both pass the writer's result to ReportFailure.
 */
#include "engine/io/PlayerPrefs.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataPath.h"

using nlohmann::json;

namespace {
// Returned by reference so the owner can be emptied by a reset, or looked at without creating a
// store.
std::unique_ptr<PlayerPrefs>& Shared() {
    static std::unique_ptr<PlayerPrefs> instance;
    return instance;
}

// A member the store could not have written (another type, an out-of-range number) is skipped.
template <typename Value>
std::optional<Value> FromJson(const json& member) {
    // Must come before the signed test, which is also true for unsigned numbers:
    // 18446744073709551615 read as a signed 64-bit number would turn into -1 and pass the range
    // check.
    if (member.is_number_unsigned()) {
        std::uint64_t number = member.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(INT_MAX)) return Value(static_cast<int>(number));
    } else if (member.is_number_integer()) {
        std::int64_t number = member.get<std::int64_t>();
        if (number >= INT_MIN && number <= INT_MAX) return Value(static_cast<int>(number));
    } else if (member.is_number_float()) {
        // The shortest text of FLT_MAX reads as a double a little above it, still below the rounding limit.
        constexpr double roundsToFloat = 0x1.ffffffp127;
        double number = member.get<double>();
        if (std::fabs(number) < roundsToFloat) {
            // The clamp comes before the cast because a double above FLT_MAX is outside float's
            // range: 3.4028235e38 passes the check above and comes back as FLT_MAX.
            return Value(static_cast<float>(std::clamp(number, -double{FLT_MAX}, double{FLT_MAX})));
        }
    } else if (member.is_string()) {
        return Value(member.get<std::string>());
    }
    return std::nullopt;
}

// The double nearest to the float's shortest text, so the file shows 0.1 rather than 0.10000000149011612 and
// still reads back as the same float.
double ShortestDouble(float value) {
    char text[64];
    // to_chars writes no terminator, so end is what bounds the text for from_chars.
    char* end = std::to_chars(text, text + sizeof text, value).ptr;
    double nearest = value;
    std::from_chars(text, end, nearest);
    return nearest;
}
}  // namespace

// path is declared before writer, so it is copied from filePath before the move empties it.
PlayerPrefs::PlayerPrefs(std::string filePath) : path(filePath), writer(std::move(filePath)) {}

// Flush covers only text that Save has handed over; a change made since the last Save ends with
// the object.
PlayerPrefs::~PlayerPrefs() {
    Flush();
}

PlayerPrefs& PlayerPrefs::Instance() {
    std::unique_ptr<PlayerPrefs>& instance = Shared();
    if (!instance) instance = std::make_unique<PlayerPrefs>(DataPath::Get() + "/prefs.json");
    return *instance;
}

void PlayerPrefs::ResetInstanceForTests() {
    Shared().reset();
}

// True when no store exists, since nothing can be waiting to land then; asking does not create
// one.
bool PlayerPrefs::FlushInstance() {
    return !Shared() || Shared()->Flush();
}

void PlayerPrefs::LoadOnce() const {
    if (loaded) return;
    // Set before the read, so a missing or broken file is tried once and not again at each access.
    loaded = true;
    std::optional<std::string> text = AtomicFile::ReadAll(path);
    if (!text) return;
    // With exceptions turned off, broken text gives a discarded value, which is not an object
    // either, so the one check below covers both cases.
    json root = json::parse(*text, nullptr, false);
    if (!root.is_object()) {
        Debug::LogWarning("PlayerPrefs: " + std::filesystem::path(path).filename().string() +
                          " is not a preferences file; starting empty");
        return;
    }
    for (const auto& [key, member] : root.items()) {
        // A skipped member never enters values, so getters give their default for it and the next
        // text saved lacks it.
        if (std::optional<Value> value = FromJson<Value>(member)) values.emplace(key, std::move(*value));
    }
}

template <typename T>
T PlayerPrefs::Get(const std::string& key, const T& defaultValue) const {
    LoadOnce();
    auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    // The match is by exact type, with no conversion: after SetInt("a", 1), GetFloat("a", 0.5f)
    // gives 0.5.
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

// Marks the store dirty even when the value is the same as before, so the next Save writes again.
void PlayerPrefs::Put(const std::string& key, Value value) {
    LoadOnce();
    values[key] = std::move(value);
    dirty = true;
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) const {
    return Get(key, defaultValue);
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Put(key, value);
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) const {
    return Get(key, defaultValue);
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        Debug::LogWarning("PlayerPrefs: refused a non-finite float for " + key);
        return;
    }
    Put(key, value);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) const {
    return Get(key, defaultValue);
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Put(key, value);
}

bool PlayerPrefs::HasKey(const std::string& key) const {
    LoadOnce();
    return values.count(key) != 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    LoadOnce();
    if (values.erase(key) != 0) dirty = true;
}

void PlayerPrefs::DeleteAll() {
    // Needed even though everything is cleared: otherwise the next access would load the file and
    // bring the old keys back.
    LoadOnce();
    values.clear();
    dirty = true;
}

// The result speaks of an earlier write, because the one handed over here may not have landed yet.
// With nothing changed, a failed write is still asked for again.
bool PlayerPrefs::Save() {
    const bool lastWritten = !writer.Failed();
    ReportFailure(lastWritten);
    if (!dirty) {
        if (!lastWritten) writer.Retry();
        return lastWritten;
    }
    // dirty is set only after a load, so values holds the file's older keys as well and the text
    // can replace the whole file.
    json root = json::object();
    for (const auto& [key, value] : values) {
        std::visit(
            [&root, &k = key](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) {
                    // Stored as a double, 1.0f is written as 1.0 and not 1, so it reads back as a
                    // float and keeps its type.
                    root[k] = ShortestDouble(v);
                } else {
                    root[k] = v;
                }
            },
            value);
    }
    // The replace handler matters: the default one throws on invalid UTF-8.
    writer.Put(root.dump(2, ' ', false, json::error_handler_t::replace) + "\n");
    // Cleared at the handover, not at the landing; a write that fails later is noticed through
    // writer.Failed().
    dirty = false;
    return lastWritten;
}

bool PlayerPrefs::Flush() {
    const bool written = writer.Flush();
    ReportFailure(written);
    return written;
}

// A success ends the run, so fail, fail, success, fail logs two warnings.
void PlayerPrefs::ReportFailure(bool written) {
    if (written) {
        failureLogged = false;
    } else if (!failureLogged) {
        failureLogged = true;
        Debug::LogWarning("PlayerPrefs: " + std::filesystem::path(path).filename().string() +
                          " could not be written; it is kept and written again");
    }
}
