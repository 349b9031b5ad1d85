#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

// Handlers of one kind of animation news (start, event, completion, end), called in the order they were added.
// Add returns an id for Remove. A handler may add, remove or clear handlers while they are being called: one
// removed before its turn is skipped, one added waits for the next news.
template <typename... Args>
class AnimationCallbacks {
public:
    using Callback = std::function<void(Args...)>;

    int Add(Callback callback) {
        const int id = nextId++;
        entries.push_back({id, std::make_shared<Callback>(std::move(callback))});
        return id;
    }
    void Remove(int id) {
        std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
    }
    void Clear() { entries.clear(); }
    int Count() const { return static_cast<int>(entries.size()); }

    // Stops early once keepGoing() turns false (the animator was destroyed or the entry left its track).
    template <typename KeepGoing>
    void Invoke(const KeepGoing& keepGoing, Args... args) const {
        const std::vector<Entry> present = entries;
        for (const Entry& entry : present) {
            if (!keepGoing()) return;
            if (!Has(entry.id) || !*entry.callback) continue;
            (*entry.callback)(args...);
        }
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Callback> callback;
    };
    bool Has(int id) const {
        return std::any_of(entries.begin(), entries.end(), [id](const Entry& entry) { return entry.id == id; });
    }

    std::vector<Entry> entries;
    int nextId = 1;
};
