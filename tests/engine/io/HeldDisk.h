#pragma once
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/AtomicFile.h"

// A writer's disk: the real atomic write into a temporary folder, held shut or failing when a test says so.
class HeldDisk {
public:
    bool Write(const std::string& path, std::string_view bytes) {
        std::unique_lock lock(mutex);
        opened.notify_all();
        ++started;
        opened.wait(lock, [this] { return !held; });
        ++finished;
        if (failures > 0) {
            --failures;
            return false;
        }
        return AtomicFile::Write(path, bytes);
    }

    void Hold() {
        std::lock_guard lock(mutex);
        held = true;
    }
    void Release() {
        std::lock_guard lock(mutex);
        held = false;
        opened.notify_all();
    }
    void FailNext(int count) {
        std::lock_guard lock(mutex);
        failures = count;
    }
    // Writes that got through the door, failed or not.
    int Finished() {
        std::lock_guard lock(mutex);
        return finished;
    }
    // Waits until a held write is at the door.
    void WaitForHeldWrite() {
        std::unique_lock lock(mutex);
        opened.wait(lock, [this] { return started > finished; });
    }

private:
    std::mutex mutex;
    std::condition_variable opened;
    bool held = false;
    int failures = 0;
    int started = 0;
    int finished = 0;
};
