#pragma once
#include <deque>
#include <mutex>
#include <optional>

// A chat queue that the socket's thread fills and the main thread drains, one lock around every put and take.
// A flood cannot grow it without end: past its limit the oldest record is dropped for the newest.
template <typename T>
class ChatQueue {
public:
    static constexpr std::size_t Limit = 200;

    void Enqueue(T value) {
        std::lock_guard lock(mutex);
        if (values.size() >= Limit) values.pop_front();
        values.push_back(std::move(value));
    }
    // The oldest record, taken out; nullopt when none waits.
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
