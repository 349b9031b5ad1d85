/*
 * A first-in, first-out queue in which the same mutex guards each access to the deque.
 */
#include "backend/ServerActionQueue.h"

#include <utility>

void ServerActionQueue::Enqueue(Action action) {
    // Refused because TryDequeue returns an empty action to say that nothing waits.
    if (!action) return;
    std::lock_guard lock(mutex);
    actions.push_back(std::move(action));
}

ServerActionQueue::Action ServerActionQueue::TryDequeue() {
    std::lock_guard lock(mutex);
    if (actions.empty()) return {};
    Action action = std::move(actions.front());
    actions.pop_front();
    return action;
}

std::size_t ServerActionQueue::Count() const {
    std::lock_guard lock(mutex);
    return actions.size();
}

void ServerActionQueue::Clear() {
    std::lock_guard lock(mutex);
    actions.clear();
}
