#pragma once
#include <chrono>
#include <mutex>

#include "engine/time/DateTime.h"

// The server's UTC clock. It starts at the system time and runs on a monotonic counter, so neither a change of
// the system time nor a test moving it can send it back.
class ServerClock {
public:
    ServerClock();
    // Starts at start; a held clock moves only when MoveForwardTo moves it, so no wall time enters what it reads.
    ServerClock(DateTime start, bool held);

    DateTime Now() const;
    // Moves the clock to time when that lies ahead of it; returns the time now in force either way.
    DateTime MoveForwardTo(DateTime time);

private:
    mutable std::mutex mutex;
    DateTime base;
    std::chrono::steady_clock::time_point baseAt;
    bool held = false;

    DateTime NowLocked() const;
};
