#include "engine/io/LocalSaveWriter.h"

#include <condition_variable>
#include <iterator>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/crypto/Crypt.h"
#include "engine/io/AtomicFile.h"

namespace {
using Clock = LocalSaveWriter::Clock;
using Done = LocalSaveWriter::Done;
using FileWriter = std::function<bool(const std::string& path, std::string_view bytes)>;

struct Outcome {
    bool written = true;
    std::string failedPath;
};

// What the main thread and the writer thread share, under mutex.
struct Handover {
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<LocalSaveWriter::Write> write;
    std::optional<Outcome> outcome;
    FileWriter fileWriter;
    bool stop = false;
};

Outcome WriteFiles(const LocalSaveWriter::Write& write, const FileWriter& fileWriter) {
    for (const LocalSaveWriter::File& file : write.files) {
        const std::string bytes = Crypt::Encrypt(file.text, write.key);
        const bool written = fileWriter ? fileWriter(file.path, bytes) : AtomicFile::Write(file.path, bytes);
        // The files after a failed one keep their older state, so a later file is never ahead of an earlier one.
        if (!written) return {false, file.path};
    }
    return {};
}

void RunWriter(Handover& handover) {
    std::unique_lock lock(handover.mutex);
    for (;;) {
        handover.changed.wait(lock, [&] { return handover.stop || handover.write.has_value(); });
        if (!handover.write) return;
        const LocalSaveWriter::Write write = std::move(*handover.write);
        handover.write.reset();
        const FileWriter fileWriter = handover.fileWriter;
        lock.unlock();
        Outcome outcome = WriteFiles(write, fileWriter);
        lock.lock();
        handover.outcome = std::move(outcome);
        handover.changed.notify_all();
        // Wakes a frame loop that waits on outside work.
        MainThreadQueue::Instance().Post(&LocalSaveWriter::Pump);
    }
}

struct Writer {
    ~Writer() { StopThread(); }

    void StopThread() {
        {
            std::lock_guard lock(handover.mutex);
            handover.stop = true;
        }
        handover.changed.notify_all();
        if (thread.joinable()) thread.join();
        std::lock_guard lock(handover.mutex);
        handover.stop = false;
    }

    Clock::time_point Now() const { return clock ? clock() : Clock::now(); }

    Handover handover;
    std::thread thread;

    // Main thread only from here.
    LocalSaveWriter::Source pending;
    std::vector<Done> pendingDones;
    bool pendingAtOnce = false;
    bool inFlight = false;
    LocalSaveWriter::Source flightSource;
    std::vector<Done> flightDones;
    std::optional<Clock::time_point> lastStart;
    std::optional<Clock::time_point> retryAt;
    std::set<std::string> loggedFailures;
    std::function<Clock::time_point()> clock;
    std::function<void()> landedObserver;
};

Writer& TheWriter() {
    static Writer writer;
    return writer;
}

bool Due(const Writer& writer) {
    const Clock::time_point now = writer.Now();
    if (writer.retryAt) return now >= *writer.retryAt;
    if (writer.pendingAtOnce || !writer.pendingDones.empty()) return true;
    return !writer.lastStart || now - *writer.lastStart >= LocalSaveWriter::MinGap;
}

void Start(Writer& writer) {
    // The source runs first: it may save again, which folds into this write.
    LocalSaveWriter::Write write = writer.pending();
    writer.flightSource = std::exchange(writer.pending, nullptr);
    writer.flightDones = std::exchange(writer.pendingDones, {});
    writer.pendingAtOnce = false;
    writer.retryAt.reset();
    writer.lastStart = writer.Now();
    writer.inFlight = true;
    if (!writer.thread.joinable()) writer.thread = std::thread(RunWriter, std::ref(writer.handover));
    {
        std::lock_guard lock(writer.handover.mutex);
        writer.handover.write = std::move(write);
    }
    writer.handover.changed.notify_all();
}

// Takes the outcome of the write in flight, waiting for it when wait says so. False when no write landed or the
// one that did failed; a failed write's state and dones go back to pending.
bool Land(Writer& writer, bool wait) {
    std::optional<Outcome> outcome;
    {
        std::unique_lock lock(writer.handover.mutex);
        if (wait) writer.handover.changed.wait(lock, [&] { return writer.handover.outcome.has_value(); });
        outcome = std::exchange(writer.handover.outcome, std::nullopt);
    }
    if (!outcome) return false;
    writer.inFlight = false;
    std::vector<Done> dones = std::exchange(writer.flightDones, {});
    LocalSaveWriter::Source source = std::exchange(writer.flightSource, nullptr);
    if (outcome->written) {
        writer.loggedFailures.clear();
        if (writer.landedObserver) writer.landedObserver();
        // State is settled before the dones run: they may save or flush again.
        for (const Done& done : dones)
            if (done) done();
        return true;
    }
    if (writer.loggedFailures.insert(outcome->failedPath).second)
        Debug::LogWarning("LocalSaveWriter: the save could not be written to " + outcome->failedPath +
                          "; it is kept and written again");
    // A newer pending state holds this one too.
    if (!writer.pending) writer.pending = std::move(source);
    dones.insert(dones.end(), std::make_move_iterator(writer.pendingDones.begin()),
                 std::make_move_iterator(writer.pendingDones.end()));
    writer.pendingDones = std::move(dones);
    writer.retryAt = writer.Now() + LocalSaveWriter::RetryAfter;
    return false;
}
}  // namespace

void LocalSaveWriter::Save(Source source, Done done, bool atOnce) {
    Writer& writer = TheWriter();
    writer.pending = std::move(source);
    if (done) writer.pendingDones.push_back(std::move(done));
    writer.pendingAtOnce = writer.pendingAtOnce || atOnce;
    // The next save also retries a failed one, within the usual gap.
    writer.retryAt.reset();
}

void LocalSaveWriter::Hurry() {
    Writer& writer = TheWriter();
    if (writer.pending) writer.pendingAtOnce = true;
}

void LocalSaveWriter::Pump() {
    Writer& writer = TheWriter();
    if (writer.inFlight) Land(writer, false);
    if (!writer.inFlight && writer.pending && Due(writer)) Start(writer);
}

bool LocalSaveWriter::Flush() {
    Writer& writer = TheWriter();
    for (;;) {
        if (writer.inFlight) {
            if (!Land(writer, true)) return false;
        } else if (writer.pending) {
            Start(writer);
        } else {
            return true;
        }
    }
}

void LocalSaveWriter::Discard() {
    Writer& writer = TheWriter();
    if (writer.inFlight) {
        writer.flightDones.clear();
        Land(writer, true);
    }
    writer.pending = nullptr;
    writer.pendingDones.clear();
    writer.pendingAtOnce = false;
    writer.lastStart.reset();
    writer.retryAt.reset();
    writer.loggedFailures.clear();
    // A forked test child must not inherit a writer thread it does not have.
    writer.StopThread();
}

bool LocalSaveWriter::HasAwaitedWrite() {
    const Writer& writer = TheWriter();
    return writer.inFlight && (!writer.flightDones.empty() || !writer.pendingDones.empty());
}

bool LocalSaveWriter::Idle() {
    const Writer& writer = TheWriter();
    return !writer.inFlight && !writer.pending;
}

void LocalSaveWriter::SetLandedObserver(std::function<void()> observer) {
    TheWriter().landedObserver = std::move(observer);
}

void LocalSaveWriter::SetClockForTests(std::function<Clock::time_point()> clock) {
    TheWriter().clock = std::move(clock);
}

void LocalSaveWriter::SetFileWriterForTests(
    std::function<bool(const std::string& path, std::string_view bytes)> write) {
    Writer& writer = TheWriter();
    std::lock_guard lock(writer.handover.mutex);
    writer.handover.fileWriter = std::move(write);
}
