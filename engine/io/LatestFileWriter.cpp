#include "engine/io/LatestFileWriter.h"

#include <unistd.h>

#include <utility>

#include "engine/core/MainThreadQueue.h"
#include "engine/io/AtomicFile.h"

LatestFileWriter::LatestFileWriter(std::string filePath, WriteFile writeFile)
    : path(std::move(filePath)), write(std::move(writeFile)) {}

LatestFileWriter::~LatestFileWriter() {
    if (!thread.joinable()) return;
    // A forked child's copy of the thread is not its own to join.
    if (threadOwner != ::getpid()) {
        thread.detach();
        return;
    }
    {
        std::lock_guard lock(mutex);
        stop = true;
    }
    changed.notify_all();
    thread.join();
}

bool LatestFileWriter::WriteNow(const std::string& bytes) const {
    return write ? write(path, bytes) : AtomicFile::Write(path, bytes);
}

bool LatestFileWriter::InForkedChild() const {
    return thread.joinable() && threadOwner != ::getpid();
}

void LatestFileWriter::Put(std::string bytes) {
    if (InForkedChild()) {
        pending.reset();
        failed.reset();
        if (!WriteNow(bytes)) failed = std::move(bytes);
        return;
    }
    {
        std::lock_guard lock(mutex);
        pending = std::move(bytes);
        // Newer bytes hold all the failed ones did.
        failed.reset();
    }
    if (!thread.joinable()) {
        // The queue takes the thread that first asks for it as the main one, and a failed write logs from the
        // writer's: that must not be the first.
        MainThreadQueue::Instance();
        threadOwner = ::getpid();
        thread = std::thread(&LatestFileWriter::Run, this);
    }
    changed.notify_all();
}

void LatestFileWriter::Retry() {
    std::optional<std::string> bytes;
    if (InForkedChild()) {
        bytes = std::exchange(failed, std::nullopt);
    } else {
        std::lock_guard lock(mutex);
        bytes = std::exchange(failed, std::nullopt);
    }
    if (bytes) Put(std::move(*bytes));
}

bool LatestFileWriter::Flush() {
    const auto settled = [this] {
        if (InForkedChild()) return;
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return !pending && !inFlight; });
    };
    settled();
    if (!Failed()) return true;
    Retry();
    settled();
    return !Failed();
}

bool LatestFileWriter::Failed() {
    if (InForkedChild()) return failed.has_value();
    std::lock_guard lock(mutex);
    return failed.has_value() && !pending && !inFlight;
}

void LatestFileWriter::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return stop || pending.has_value(); });
        if (!pending) return;
        std::string bytes = std::exchange(pending, std::nullopt).value();
        inFlight = true;
        lock.unlock();
        const bool written = WriteNow(bytes);
        lock.lock();
        inFlight = false;
        // Bytes put during the write are newer and replace these.
        if (!written && !pending) failed = std::move(bytes);
        changed.notify_all();
    }
}
