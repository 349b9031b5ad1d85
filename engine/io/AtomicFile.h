#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Whole-file reads and writes. A write goes to a temporary file in the same folder, is flushed to the disk and
// renamed over the old file, so a crash or a failed write leaves either the old content or the new, never half.
class AtomicFile {
public:
    // False when any step fails; the old file is then untouched and no temporary file is left behind.
    static bool Write(const std::string& path, std::string_view bytes);
    static bool Write(const std::string& path, std::span<const std::uint8_t> bytes);

    // Many files written as Write writes each, their flushes side by side and their folders' flushes once at the
    // end, rather than two flushes a file one after another. The flag of each file tells whether it was written; a
    // file that was not keeps its old content.
    struct File {
        std::string path;
        std::string_view bytes;
    };
    // Flush::No leaves the flushes to the system: each file is still replaced whole, but a crash soon after may
    // lose the new content. For output that its input can make again.
    enum class Flush { Yes, No };
    static std::vector<bool> WriteAll(std::span<const File> files, Flush flush = Flush::Yes);

    // nullopt when the file is missing, unreadable or not a regular file.
    static std::optional<std::string> ReadAll(const std::string& path);

    // Removes the temporary files that writes killed before their rename left in folder ("NAME.PID.N.tmp", PID
    // and N in digits), whatever their PID: PIDs are reused, so none can be told to belong to a live writer.
    // Only regular files of that pattern go; subfolders are not searched. Call it at start-up, before the first
    // write. Returns how many were removed.
    static int RemoveLeftovers(const std::string& folder);
};
