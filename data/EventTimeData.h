#pragma once
#include <cstdint>
#include <string>

// The window of one timed event, in ticks of the server clock.
struct EventTimeData {
    std::string eventTitle;
    int64_t startTime = 0;
    int64_t endTime = 0;
};
