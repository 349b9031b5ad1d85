#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// A list of handlers that a widget calls in the order they were added. Handlers added or removed while it runs
// take effect from the next Invoke.
template <typename... Args>
class UiEvent {
public:
    using Handler = std::function<void(Args...)>;

    // An id for RemoveListener; an empty handler is not added and gets 0.
    int AddListener(Handler handler) {
        if (!handler) return 0;
        const int id = ++lastId;
        handlers.emplace_back(id, std::move(handler));
        return id;
    }
    void RemoveListener(int id) {
        std::erase_if(handlers, [id](const auto& entry) { return entry.first == id; });
    }
    void RemoveAllListeners() { handlers.clear(); }
    int ListenerCount() const { return static_cast<int>(handlers.size()); }

    void Invoke(Args... args) const {
        const std::vector<std::pair<int, Handler>> snapshot = handlers;
        for (const auto& entry : snapshot) entry.second(args...);
    }

private:
    std::vector<std::pair<int, Handler>> handlers;
    int lastId = 0;
};
