#pragma once
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>

// A queue that one thread fills and another drains; every put and take holds its lock. With a limit, a flood
// cannot grow it without end: past the limit the oldest value is dropped for the newest.
template <typename T>
class LockedQueue {
public:
    // 0: no limit.
    explicit LockedQueue(std::size_t limit = 0) : limit(limit) {}

    void Enqueue(T value) {
        std::lock_guard lock(mutex);
        if (limit > 0 && values.size() >= limit) values.pop_front();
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
    std::size_t limit;
    mutable std::mutex mutex;
    std::deque<T> values;
};
