#pragma once
#include <cstddef>

#include "engine/core/LockedQueue.h"

// A chat queue that the socket's thread fills and the main thread drains, bounded against a flood.
template <typename T>
class ChatQueue : public LockedQueue<T> {
public:
    static constexpr std::size_t Limit = 200;

    ChatQueue() : LockedQueue<T>(Limit) {}
};
