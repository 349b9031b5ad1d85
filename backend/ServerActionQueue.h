#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

// Work handed to the main thread from any thread (the socket's pushes); the backend client runs one per frame.
class ServerActionQueue {
public:
    using Action = std::function<void()>;

    void Enqueue(Action action);
    // The oldest action, taken out; empty when none waits.
    Action TryDequeue();
    std::size_t Count() const;
    void Clear();

private:
    mutable std::mutex mutex;
    std::deque<Action> actions;
};
