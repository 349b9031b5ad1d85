#pragma once
#include <chrono>
#include <mutex>

#include "engine/time/DateTime.h"

// The server's UTC clock. It starts at the system time and runs on a monotonic counter, so neither a change of
// the system time nor a test moving it can send it back.
class ServerClock {
public:
    ServerClock();

    DateTime Now() const;
    // Moves the clock to time when that lies ahead of it; returns the time now in force either way.
    DateTime MoveForwardTo(DateTime time);

private:
    mutable std::mutex mutex;
    DateTime base;
    std::chrono::steady_clock::time_point baseAt;

    DateTime NowLocked() const;
};
