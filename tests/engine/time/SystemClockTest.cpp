/*
 * Checks the process-wide clock behind DateTime::Now and its relatives, whose time source and zone
 * can both be replaced. Since that state outlives a single test, the fixture resets it before and
 * after each one.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/core/Debug.h"
#include "engine/time/DateTime.h"

namespace {
struct SystemClockTest : testing::Test {
    void SetUp() override {
        Debug::ResetForTests();
        Debug::SetConsole(false);
        SystemClock::Reset();
        // A fixed zone keeps the results independent of the machine's own TZ setting.
        ASSERT_TRUE(SystemClock::SetTimeZone("UTC0"));
    }
    void TearDown() override {
        SystemClock::Reset();
        Debug::ResetForTests();
    }
};
}  // namespace

TEST_F(SystemClockTest, FixedUtcDrivesEveryNow) {
    // 20:30 UTC plus nine hours is 05:30 on the next day, so Today must come from local time and
    // not from the UTC date.
    SystemClock::SetFixedUtc(DateTime(2024, 5, 10, 20, 30, 0));
    ASSERT_TRUE(SystemClock::SetTimeZone("KST-9"));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 5, 10, 20, 30, 0));
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 5, 11, 5, 30, 0));
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 5, 11));
    EXPECT_EQ(SystemClock::UtcOffset(DateTime::UtcNow()), TimeSpan(9, 0, 0));
    EXPECT_EQ(SystemClock::ToUtc(DateTime::Now()), DateTime::UtcNow());
}

TEST_F(SystemClockTest, AnInjectedSourceIsAskedEachTime) {
    DateTime now(2024, 1, 1);
    // The lambda refers to a local variable, so it may be called only while this test body runs.
    SystemClock::SetUtcSource([&] { return now; });
    EXPECT_EQ(SystemClock::UtcNow(), now);
    now = now.AddSeconds(90);
    EXPECT_EQ(SystemClock::UtcNow(), DateTime(2024, 1, 1, 0, 1, 30));
}

TEST_F(SystemClockTest, LocalTimeFollowsDaylightSavingRules) {
    ASSERT_TRUE(SystemClock::SetTimeZone("EST5EDT,M3.2.0,M11.1.0"));
    // One second of UTC moves local time from 01:59:59 to 03:00:00.
    SystemClock::SetFixedUtc(DateTime(2024, 3, 10, 6, 59, 59));
    EXPECT_EQ(SystemClock::Now(), DateTime(2024, 3, 10, 1, 59, 59));
    SystemClock::SetFixedUtc(DateTime(2024, 3, 10, 7, 0, 0));
    EXPECT_EQ(SystemClock::Now(), DateTime(2024, 3, 10, 3, 0, 0));
}

TEST_F(SystemClockTest, AnUnreadableRuleKeepsTheOldZone) {
    ASSERT_TRUE(SystemClock::SetTimeZone("KST-9"));
    EXPECT_FALSE(SystemClock::SetTimeZone("Korea Standard Time"));
    EXPECT_EQ(SystemClock::UtcOffset(DateTime(2024, 1, 1)), TimeSpan(9, 0, 0));
}

TEST_F(SystemClockTest, DefaultZoneComesFromTheEnvironment) {
    std::string zoneFile = testing::TempDir() + "system_clock_zone";
    {
        std::ofstream file(zoneFile, std::ios::binary);
        file << "TZif2" << std::string(15, '\0') << "\nNPT-5:45\n";
    }
    struct Case {
        const char* tz;  // nullptr: unset
        TimeSpan offset;
    };
    // The leading colon marks a file path. This string must outlive the table, which keeps only a
    // pointer into it.
    const std::string fromFile = ":" + zoneFile;
    const Case cases[] = {
        {nullptr, TimeSpan()},
        {"KST-9", TimeSpan(9, 0, 0)},
        {fromFile.c_str(), TimeSpan(5, 45, 0)},
        {"Not/A/Zone", TimeSpan()},
    };
    for (const Case& c : cases) {
        if (c.tz)
            setenv("TZ", c.tz, 1);
        else
            unsetenv("TZ");
        // The environment is read again only after a reset, which also discards the fixture's
        // UTC0. An unknown zone name then gives the same zero offset as an unset variable.
        SystemClock::Reset();
        EXPECT_EQ(SystemClock::UtcOffset(DateTime(2024, 1, 1)), c.offset) << (c.tz ? c.tz : "(unset)");
    }
    unsetenv("TZ");
    std::remove(zoneFile.c_str());
}
