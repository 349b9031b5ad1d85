#pragma once
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Work posted from any thread, run by the frame loop on the main thread at one fixed point of the frame.
class MainThreadQueue {
public:
    static MainThreadQueue& Instance();

    void Post(std::function<void()> work);
    // Runs everything posted before the call; work posted while running waits for the next drain.
    void Drain();
    std::size_t Pending() const;

    // The thread that drains; set when the engine starts.
    void SetMainThread(std::thread::id id) { mainThread = id; }
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread; }

    void Clear();

private:
    MainThreadQueue() = default;
    mutable std::mutex mutex;
    std::vector<std::function<void()>> queue;
    std::thread::id mainThread = std::this_thread::get_id();
};
