#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Whole-file reads and writes. A write goes to a temporary file in the same folder, is flushed to the disk and
// renamed over the old file, so a crash or a failed write leaves either the old content or the new, never half.
class AtomicFile {
public:
    // False when any step fails; the old file is then untouched and no temporary file is left behind.
    static bool Write(const std::string& path, std::string_view bytes);
    static bool Write(const std::string& path, std::span<const std::uint8_t> bytes);

    // nullopt when the file is missing, unreadable or not a regular file.
    static std::optional<std::string> ReadAll(const std::string& path);
};
