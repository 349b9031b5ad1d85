#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include <sys/types.h>

// Writes one file off the caller's thread: Put hands over the file's whole new bytes, and a thread of its own
// writes them atomically. Bytes put while a write is pending replace it, so only the newest land and an older
// state never lands after a newer one. A failed write's bytes are kept until newer ones come or Flush tries them
// again. One caller thread; in a forked child, which has no writer thread, Put and Flush write on the caller's.
class LatestFileWriter {
public:
    using WriteFile = std::function<bool(const std::string& path, std::string_view bytes)>;

    // write is what puts bytes on the disk (called on the writer thread); empty is AtomicFile::Write.
    explicit LatestFileWriter(std::string path, WriteFile write = {});
    // Waits for what was put to land.
    ~LatestFileWriter();
    LatestFileWriter(const LatestFileWriter&) = delete;
    LatestFileWriter& operator=(const LatestFileWriter&) = delete;

    void Put(std::string bytes);
    // Writes a failed write's bytes again, without waiting.
    void Retry();
    // Waits until nothing is pending or in flight; when the last write failed, tries its bytes once more and waits
    // again. False when that failed too; the bytes are then kept.
    bool Flush();
    // The last write that ended failed (its bytes kept).
    bool Failed();

private:
    bool InForkedChild() const;
    bool WriteNow(const std::string& bytes) const;
    void Run();

    const std::string path;
    const WriteFile write;
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<std::string> pending;
    std::optional<std::string> failed;
    bool inFlight = false;
    bool stop = false;
    std::thread thread;
    pid_t threadOwner = 0;
};
