#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Writes the local save off the frame. The main thread hands over a source of the files; when the write is due the
// source runs on the main thread (the only moment the records become bytes), and one writer thread encrypts,
// writes atomically and flushes each file in order. Saves asked for while a write is pending fold into it: the
// newest state wins, and an older state never lands after a newer one. A write starts at most once per MinGap,
// unless a done waits on it; then it starts as soon as the one in flight has landed. Each done runs on the main
// thread once a write that started after its call is on disk. A failed write is logged once per kind and retried
// after RetryAfter and with the next save; nothing is dropped. Main thread only, but for the writer thread itself.
class LocalSaveWriter {
public:
    using Clock = std::chrono::steady_clock;
    using Done = std::function<void()>;

    struct File {
        std::string path;
        std::string text;  // plain; the writer encrypts it
    };
    struct Write {
        std::vector<File> files;  // written in this order
        std::string key;
    };
    using Source = std::function<Write()>;

    static constexpr Clock::duration MinGap = std::chrono::milliseconds(250);
    static constexpr Clock::duration RetryAfter = std::chrono::seconds(1);

    // A save of what source gives when its write starts. atOnce (or a done) skips the wait between writes.
    static void Save(Source source, Done done = {}, bool atOnce = false);
    // The pending write, if there is one, starts as soon as the one in flight has landed.
    static void Hurry();
    // Takes a landed write and starts a due one; the frame loop calls it, and so does the writer when a write ends.
    static void Pump();
    // Starts what is pending at once and waits until everything has landed. False when a write failed: its state
    // then stays pending for the retry.
    static bool Flush();
    // As a process that ends at once: waits for the write in flight to land, drops what is pending, and runs no done
    // of either. For tests and their resets (after a Flush); the writer thread ends too and a later save starts it
    // again.
    static void Discard();

    // A write in flight that a done waits on, or one a done waits on that starts when it lands.
    static bool HasAwaitedWrite();
    // Nothing pending and nothing in flight.
    static bool Idle();
    // Runs on the main thread each time a write has landed, before its dones; empty for none.
    static void SetLandedObserver(std::function<void()> observer);

    // Test hooks: the clock the gap and the retry timer read, and what writes one file's bytes (called on the
    // writer thread; the default is AtomicFile::Write). Empty restores the default. Set them while Idle.
    static void SetClockForTests(std::function<Clock::time_point()> clock);
    static void SetFileWriterForTests(std::function<bool(const std::string& path, std::string_view bytes)> write);
};
