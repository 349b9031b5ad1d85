/*
 * Checks how a span splits into whole components, how totals, factories and operators treat tick
 * counts, and where rounding and saturation set in. The tests share no state. Many expected values
 * are built with other TimeSpan constructors, so a fault in one of those can fail several tests at
 * once.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/time/DateTime.h"

TEST(TimeSpan, ComponentsAreWholePartsSignedLikeTheSpan) {
    struct Case {
        TimeSpan span;
        int days, hours, minutes, seconds, milliseconds;
    };
    // The second row carries upwards: 61 s is 1 min 1 s, 61 + 1 min is 1 h 2 min, 25 + 1 h is 1
    // day 2 h, so 3 days become 4. In the third, the spare 1,234,567 ticks are 123.4567 ms and the
    // fraction is dropped.
    const Case cases[] = {
        {TimeSpan(0, 4, 59), 0, 0, 4, 59, 0},
        {TimeSpan(3, 25, 61, 61), 4, 2, 2, 1, 0},
        {TimeSpan(TimeSpan::TicksPerSecond * 90 + 1'234'567), 0, 0, 1, 30, 123},
        {-TimeSpan(1, 2, 3, 4), -1, -2, -3, -4, 0},
        {TimeSpan(-5 * TimeSpan::TicksPerMillisecond), 0, 0, 0, 0, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.span.Ticks());
        EXPECT_EQ(c.span.Days(), c.days);
        EXPECT_EQ(c.span.Hours(), c.hours);
        EXPECT_EQ(c.span.Minutes(), c.minutes);
        EXPECT_EQ(c.span.Seconds(), c.seconds);
        EXPECT_EQ(c.span.Milliseconds(), c.milliseconds);
    }
}

TEST(TimeSpan, TotalsAreFractionalUnits) {
    TimeSpan span(1, 12, 0, 0);
    EXPECT_DOUBLE_EQ(span.TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 36);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), 2160);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 129600);
    EXPECT_DOUBLE_EQ(span.TotalMilliseconds(), 129'600'000);
    EXPECT_DOUBLE_EQ(TimeSpan(-15'000'000).TotalSeconds(), -1.5);
}

TEST(TimeSpan, FromUnitsRoundsToTheTickAndSaturates) {
    EXPECT_EQ(TimeSpan::FromDays(0.5), TimeSpan(12, 0, 0));
    EXPECT_EQ(TimeSpan::FromHours(-1.25), -TimeSpan(1, 15, 0));
    EXPECT_EQ(TimeSpan::FromMinutes(1.5), TimeSpan(0, 1, 30));
    EXPECT_EQ(TimeSpan::FromSeconds(299.5).Ticks(), 2'995'000'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00006).Ticks(), 1);  // nearest tick, not truncated
    // A plain cast of so large a double to int64_t would be undefined, so the range has to be
    // checked before converting. NaN has no nearest tick and gives the zero span.
    EXPECT_EQ(TimeSpan::FromDays(1e300).Ticks(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(TimeSpan::FromDays(-1e300).Ticks(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), TimeSpan());
}

TEST(TimeSpan, ArithmeticAndOrder) {
    TimeSpan a(0, 1, 0), b(0, 0, 30);
    EXPECT_EQ(a + b, TimeSpan(0, 1, 30));
    EXPECT_EQ(a - b, TimeSpan(0, 0, 30));
    EXPECT_EQ(-a, TimeSpan(-TimeSpan::TicksPerMinute));
    EXPECT_LT(b, a);
    EXPECT_EQ(DateTime(2024, 1, 2) - DateTime(2024, 1, 1), TimeSpan(1, 0, 0, 0));
}
