#include "engine/core/MainThreadQueue.h"

MainThreadQueue& MainThreadQueue::Instance() {
    // Never destroyed: a worker thread still finishing while the process exits can post to it.
    static MainThreadQueue& instance = *new MainThreadQueue;
    return instance;
}

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex);
    queue.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex);
        batch.swap(queue);
    }
    for (auto& work : batch) work();
}

std::size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex);
    return queue.size();
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(mutex);
    queue.clear();
}
