#pragma once
#include <deque>
#include <mutex>
#include <optional>

// A queue that one thread fills and another drains; every put and take holds its lock.
template <typename T>
class LockedQueue {
public:
    void Enqueue(T value) {
        std::lock_guard lock(mutex);
        values.push_back(std::move(value));
    }
    // The oldest value, taken out; nullopt when none waits.
    std::optional<T> TryDequeue() {
        std::lock_guard lock(mutex);
        if (values.empty()) return std::nullopt;
        T value = std::move(values.front());
        values.pop_front();
        return value;
    }
    std::size_t Count() const {
        std::lock_guard lock(mutex);
        return values.size();
    }
    void Clear() {
        std::lock_guard lock(mutex);
        values.clear();
    }

private:
    mutable std::mutex mutex;
    std::deque<T> values;
};
