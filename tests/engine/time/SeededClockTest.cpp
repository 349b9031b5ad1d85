#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/time/DateTime.h"
#include "engine/time/SeededClock.h"

// The device clock of a seeded run reads the seed's start plus the game time, whatever the wall clock says.
TEST(SeededClock, TheDeviceClockIsTheSeedsStartPlusTheGameTime) {
    EXPECT_EQ(SeededClock::StartOf(0), DateTime(2027, 1, 1));
    EXPECT_EQ(SeededClock::StartOf(90), DateTime(2027, 1, 1, 1, 30, 0));

    SeededClock::Install(90);
    const double before = Time::unscaledTime();
    EXPECT_EQ(SystemClock::UtcNow(), SeededClock::StartOf(90).AddSeconds(before));
    Engine::Step(2.5);
    EXPECT_EQ(SystemClock::UtcNow(), SeededClock::StartOf(90).AddSeconds(before + 2.5));
    SystemClock::Reset();
}
