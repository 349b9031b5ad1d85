/*
 * Replaces a file by writing a temporary one beside it and renaming that over the target. The
 * steps are WriteTemporary, Replace and SyncFolder, and a flushed write needs that order: the
 * content reaches the disk before the name points to it, and the folder is flushed last to keep
 * the rename. WriteAll can spread the first step over threads, but renames on the caller's.
 * TemporaryPath and IsTemporaryName share one name pattern and must change together, or
 * RemoveLeftovers misses files.
 */
#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <map>
#include <thread>

#include "engine/core/Debug.h"

namespace {
// Only the file name goes into the log: a data folder's path doubles as a key text.
void Warn(const std::string& path, const char* step, int error) {
    Debug::LogWarning("AtomicFile: could not " + std::string(step) + " " +
                      std::filesystem::path(path).filename().string() + ": " + std::strerror(error));
}

// A single write may take fewer bytes than asked, so the loop advances by what was taken until
// nothing is left. On false, errno still holds the reason for the caller's warning.
bool WriteBytes(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, std::min<std::size_t>(size, std::size_t{1} << 30));
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

constexpr std::string_view TemporarySuffix = ".tmp";

std::string TemporaryPath(const std::string& path) {
    // One counter serves all paths and is atomic because WriteAll's threads ask for names at the
    // same time. Two writes of "save" in process 4711 may get "save.4711.0.tmp" and
    // "save.4711.1.tmp".
    static std::atomic<unsigned> counter{0};
    return path + "." + std::to_string(::getpid()) + "." + std::to_string(counter++) + std::string(TemporarySuffix);
}

bool AllDigits(std::string_view text) {
    // The empty test is needed because all_of is true for an empty range.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The name TemporaryPath gives: "NAME.PID.N.tmp" with a name of at least one character.
bool IsTemporaryName(std::string_view name) {
    if (!name.ends_with(TemporarySuffix)) return false;
    name.remove_suffix(TemporarySuffix.size());
    // Parsed from the right, so dots inside the name do no harm: "a.b.12.3.tmp" loses its suffix,
    // then gives up "3" and "12" and leaves "a.b".
    const std::size_t counterDot = name.rfind('.');
    if (counterDot == std::string_view::npos || !AllDigits(name.substr(counterDot + 1))) return false;
    name = name.substr(0, counterDot);
    const std::size_t pidDot = name.rfind('.');
    // A dot at position 0 means there is no name before the PID, so ".12.3.tmp" is refused.
    return pidDot != std::string_view::npos && pidDot > 0 && AllDigits(name.substr(pidDot + 1));
}

// Makes the rename itself durable; a folder that cannot be synced still holds the new file.
void SyncFolder(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent path and lies in the working directory.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes bytes to a new temporary file beside path, flushed to the disk when flush says so. nullopt (after a
// warning) when a step failed; no temporary file is then left.
std::optional<std::string> WriteTemporary(const std::string& path, std::string_view bytes, bool flush) {
    std::string temporary = TemporaryPath(path);
    // O_EXCL makes the open fail if the name is already taken, rather than write into a file that
    // exists.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        Warn(path, "create a temporary file for", errno);
        return std::nullopt;
    }
    const char* failedStep = nullptr;
    if (!WriteBytes(fd, bytes.data(), bytes.size())) {
        failedStep = "write";
    } else if (flush && ::fsync(fd) != 0) {
        failedStep = "flush";
    }
    // Saved now because close may change errno. The descriptor is closed even after a failed step,
    // and the first failure is the one reported.
    int error = errno;
    if (::close(fd) != 0 && !failedStep) {
        failedStep = "close";
        error = errno;
    }
    if (failedStep) {
        ::unlink(temporary.c_str());
        Warn(path, failedStep, error);
        return std::nullopt;
    }
    return temporary;
}

// A rename replaces the target in one step only within a file system, which is why the temporary
// file lies in the same folder. The warning goes first because unlink may change errno.
bool Replace(const std::string& temporary, const std::string& path) {
    if (::rename(temporary.c_str(), path.c_str()) == 0) return true;
    Warn(path, "replace", errno);
    ::unlink(temporary.c_str());
    return false;
}
}  // namespace

bool AtomicFile::Write(const std::string& path, std::string_view bytes) {
    const std::optional<std::string> temporary = WriteTemporary(path, bytes, true);
    if (!temporary || !Replace(*temporary, path)) return false;
    SyncFolder(path);
    return true;
}

std::vector<bool> AtomicFile::WriteAll(std::span<const File> files, Flush flush) {
    // Sized before any thread starts, so each thread fills its own elements and the vector never
    // moves.
    std::vector<std::optional<std::string>> temporaries(files.size());
    if (flush == Flush::No) {
        for (std::size_t i = 0; i < files.size(); ++i)
            temporaries[i] = WriteTemporary(files[i].path, files[i].bytes, false);
    } else {
        // The files' flushes run side by side, so the disk takes them together rather than one after another.
        constexpr std::size_t Flushers = 64;
        // Each next++ hands an index to exactly one thread: 3 files get 3 threads, while 200 files
        // get 64 that keep taking indexes until none are left.
        std::atomic<std::size_t> next{0};
        std::vector<std::thread> flushers;
        for (std::size_t f = 0; f < std::min(Flushers, files.size()); ++f) {
            flushers.emplace_back([&] {
                for (std::size_t i = next++; i < files.size(); i = next++)
                    temporaries[i] = WriteTemporary(files[i].path, files[i].bytes, true);
            });
        }
        for (std::thread& flusher : flushers) flusher.join();
    }
    // Filled only after the join: vector<bool> packs its flags into shared words, which threads
    // could not write side by side without a lock.
    std::vector<bool> written(files.size(), false);
    // A file of each folder whose renames are then made durable.
    std::map<std::string, std::string> folders;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!temporaries[i]) continue;
        written[i] = Replace(*temporaries[i], files[i].path);
        // emplace keeps the first file of each folder, so ten files in one folder cost one folder
        // flush.
        if (written[i]) folders.emplace(std::filesystem::path(files[i].path).parent_path().string(), files[i].path);
    }
    if (flush == Flush::Yes) {
        for (const auto& [folder, file] : folders) SyncFolder(file);
    }
    return written;
}

bool AtomicFile::Write(const std::string& path, std::span<const std::uint8_t> bytes) {
    return Write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<std::string> AtomicFile::ReadAll(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    // A folder can be opened for reading too, so the type is checked on the open descriptor.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    // The size is only a hint for the allocation; the loop reads until the end, even if the file
    // has grown since.
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    while (true) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

int AtomicFile::RemoveLeftovers(const std::string& folder) {
    int removed = 0;
    std::error_code error;
    // A folder that is missing or cannot be read sets error, so the loop is skipped and the result
    // is 0.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code statusError;
        // symlink_status does not follow links, so a link with a matching name is left alone.
        if (entry->symlink_status(statusError).type() != std::filesystem::file_type::regular) continue;
        if (!IsTemporaryName(entry->path().filename().string())) continue;
        if (::unlink(entry->path().c_str()) == 0) {
            ++removed;
        } else {
            Warn(entry->path().string(), "remove the unfinished write", errno);
        }
    }
    if (removed > 0) Debug::Log("AtomicFile: removed " + std::to_string(removed) + " unfinished writes");
    return removed;
}
