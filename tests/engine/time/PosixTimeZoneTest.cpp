/*
 * Checks time zone rules written as POSIX TZ strings, from parsing to the conversion between UTC
 * and local time. Most tests probe an instant just before a transition and the transition itself,
 * since an error in date, hour or sign shows there first. Expected offsets are in hours east of
 * Greenwich, the reverse of the sign in the rule text. Rules may also come from the last line of a
 * zone file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>

#include "engine/time/PosixTimeZone.h"

namespace {
TimeSpan Hours(double hours) {
    return TimeSpan::FromHours(hours);
}

struct Instant {
    DateTime utc;
    double offsetHours;
};

// Takes UTC instants and checks both the offset and the local time built from it. A rule that does
// not parse ends this helper only, and the calling test goes on to its next rule.
void ExpectOffsets(const std::string& rule, std::initializer_list<Instant> instants) {
    auto zone = PosixTimeZone::Parse(rule);
    ASSERT_TRUE(zone.has_value()) << rule;
    for (const Instant& i : instants) {
        EXPECT_EQ(zone->UtcOffset(i.utc), Hours(i.offsetHours)) << rule << " at " << i.utc.ToInvariantString();
        EXPECT_EQ(zone->ToLocal(i.utc), i.utc + Hours(i.offsetHours));
    }
}

const DateTime OneSecond = DateTime(TimeSpan::TicksPerSecond);
}  // namespace

// POSIX counts the offset as what must be added to local time to reach UTC, so KST-9 is nine hours
// ahead. Minutes and seconds follow the sign of the hours: +1:30:15 is 5415 seconds behind.
TEST(PosixTimeZone, FixedOffsetsCountEastOfGreenwich) {
    struct Case {
        const char* rule;
        double hours;
    };
    for (const Case& c : {Case{"UTC0", 0}, Case{"KST-9", 9}, Case{"EST5", -5}, Case{"<+0330>-3:30", 3.5},
                          Case{"<-03>3", -3}, Case{"NPT-5:45", 5.75}, Case{"XXX+1:30:15", -(1.5 + 15 / 3600.0)}}) {
        auto zone = PosixTimeZone::Parse(c.rule);
        ASSERT_TRUE(zone.has_value()) << c.rule;
        EXPECT_FALSE(zone->HasDaylightSavingTime());
        // 15 / 3600.0 has no exact binary form, so rounding restores the whole number of seconds
        // before the comparison.
        EXPECT_EQ(zone->UtcOffset(DateTime(2024, 7, 1)), TimeSpan::FromSeconds(std::round(c.hours * 3600))) << c.rule;
    }
    EXPECT_EQ(PosixTimeZone::Parse("KST-9")->StandardName(), "KST");
    // Angle brackets let a name contain digits and signs, and they are not part of the name.
    EXPECT_EQ(PosixTimeZone::Parse("<+0330>-3:30")->StandardName(), "+0330");
}

// The refusals mark the edges of the grammar: names need three characters, months end at 12, weeks
// at 5 and weekdays at 6. J days start at 1, while plain days start at 0 and end at 365. A rule
// with a start date must also give an end date, and nothing may follow it.
TEST(PosixTimeZone, UnreadableRulesAreRefused) {
    for (const char* rule :
         {"", "UTC", "KST", "K-9", "KST-", "KST-25", "KST-9:60", "<+03-3", "<+0 3>-3", "EST5EDT,M3.2.0",
          "EST5EDT,M13.2.0,M11.1.0", "EST5EDT,M3.6.0,M11.1.0", "EST5EDT,M3.2.7,M11.1.0", "EST5EDT,J0,J100",
          "EST5EDT,366,100", "EST5EDT,M3.2.0,M11.1.0,", "EST5EDT,M3.2.0/x,M11.1.0", "EST5 EDT"})
        EXPECT_FALSE(PosixTimeZone::Parse(rule).has_value()) << '"' << rule << '"';
}

TEST(PosixTimeZone, NorthernDaylightTimeChangesAtItsTransitions) {
    // 2024: daylight time from March 10 02:00 EST (07:00 UTC) to November 3 02:00 EDT (06:00 UTC).
    const DateTime starts(2024, 3, 10, 7, 0, 0), ends(2024, 11, 3, 6, 0, 0);
    // M3.2.0 is the second Sunday of March. Without a time after a slash the change comes at 02:00
    // on the clock in force until then, so the start is counted in EST and the end in EDT. The
    // daylight offset defaults to one hour ahead of standard time.
    ExpectOffsets("EST5EDT,M3.2.0,M11.1.0", {{DateTime(2024, 1, 15), -5},
                                             {starts - TimeSpan(1), -5},
                                             {starts, -4},
                                             {DateTime(2024, 7, 4, 12, 0, 0), -4},
                                             {ends - TimeSpan(1), -4},
                                             {ends, -5},
                                             {DateTime(2024, 12, 31, 23, 0, 0), -5}});
    // No rule given: the same United States transitions.
    ExpectOffsets("EST5EDT", {{starts - TimeSpan(1), -5}, {starts, -4}, {ends - TimeSpan(1), -4}, {ends, -5}});
    // The last Sunday ("week 5") and a transition time given after the slash.
    ExpectOffsets("CET-1CEST,M3.5.0,M10.5.0/3", {{DateTime(2024, 3, 31, 0, 59, 59), 1},
                                                 {DateTime(2024, 3, 31, 1, 0, 0), 2},
                                                 {DateTime(2024, 10, 27, 0, 59, 59), 2},
                                                 {DateTime(2024, 10, 27, 1, 0, 0), 1},
                                                 {DateTime(2025, 3, 30, 1, 0, 0), 2}});
}

// Here the start date comes later in the year than the end date, so daylight time covers both ends
// of the calendar year. A plain "between start and end" test would give the inverse.
TEST(PosixTimeZone, SouthernDaylightTimeSpansTheNewYear) {
    // 2024: daylight time ends April 7 03:00 AEDT (April 6 16:00 UTC), starts October 6 02:00 AEST (October 5 16:00).
    ExpectOffsets("AEST-10AEDT,M10.1.0,M4.1.0/3", {{DateTime(2024, 1, 1), 11},
                                                   {DateTime(2024, 4, 6, 15, 59, 59), 11},
                                                   {DateTime(2024, 4, 6, 16, 0, 0), 10},
                                                   {DateTime(2024, 7, 1), 10},
                                                   {DateTime(2024, 10, 5, 15, 59, 59), 10},
                                                   {DateTime(2024, 10, 5, 16, 0, 0), 11},
                                                   {DateTime(2024, 12, 31, 13, 30, 0), 11}});
}

TEST(PosixTimeZone, JulianDaysCountWithAndWithoutTheLeapDay) {
    // J60 is March 1 in every year; a plain 59 is February 29 in a leap year and March 1 otherwise.
    ExpectOffsets("AAA0BBB,J60/0,J300/0",
                  {{DateTime(2024, 2, 29, 23, 59, 59), 0}, {DateTime(2024, 3, 1), 1}, {DateTime(2023, 3, 1), 1}});
    // Standard time is UTC and /0 moves the change to midnight, so the start falls exactly on a
    // UTC date. Plain days count from 0: January takes 0 to 30, which puts 59 on February 29 or,
    // without one, on March 1.
    ExpectOffsets("AAA0BBB,59/0,300/0", {{DateTime(2024, 2, 28, 23, 59, 59), 0},
                                         {DateTime(2024, 2, 29), 1},
                                         {DateTime(2023, 2, 28, 23, 59, 59), 0},
                                         {DateTime(2023, 3, 1), 1}});
}

// Standard time decides where a local time has no UTC instant or two of them. The skipped 02:30 is
// read as EST and gives 07:30 UTC; the repeated 01:30 gives 06:30 UTC, its second occurrence.
TEST(PosixTimeZone, ToUtcReadsGapsAndOverlapsAsStandardTime) {
    auto zone = *PosixTimeZone::Parse("EST5EDT,M3.2.0,M11.1.0");
    struct Case {
        DateTime local, utc;
    };
    const Case cases[] = {
        {DateTime(2024, 1, 15, 12, 0, 0), DateTime(2024, 1, 15, 17, 0, 0)},
        {DateTime(2024, 7, 4, 12, 0, 0), DateTime(2024, 7, 4, 16, 0, 0)},
        {DateTime(2024, 3, 10, 1, 59, 59), DateTime(2024, 3, 10, 6, 59, 59)},
        {DateTime(2024, 3, 10, 2, 30, 0), DateTime(2024, 3, 10, 7, 30, 0)},  // skipped hour
        {DateTime(2024, 3, 10, 3, 0, 0), DateTime(2024, 3, 10, 7, 0, 0)},
        {DateTime(2024, 11, 3, 0, 59, 59), DateTime(2024, 11, 3, 4, 59, 59)},
        {DateTime(2024, 11, 3, 1, 30, 0), DateTime(2024, 11, 3, 6, 30, 0)},  // hour seen twice
        {DateTime(2024, 11, 3, 2, 0, 0), DateTime(2024, 11, 3, 7, 0, 0)},
    };
    for (const Case& c : cases) EXPECT_EQ(zone.ToUtc(c.local), c.utc) << c.local.ToInvariantString();
    for (const Case& c : cases) {
        // 07:30 UTC shows as 03:30 daylight time, so this case cannot return to 02:30.
        if (c.local.Hour() == 2 && c.local.Minute() == 30) continue;  // no such local time
        EXPECT_EQ(zone.ToLocal(zone.ToUtc(c.local)), c.local) << c.local.ToInvariantString();
    }
}

// Shifting past either end must stop there. One second after the minimum still gets its full nine
// hours, so the limit applies to the result and not to instants near the edge.
TEST(PosixTimeZone, RangeEndsDoNotWrap) {
    auto zone = *PosixTimeZone::Parse("KST-9");
    EXPECT_EQ(zone.ToLocal(DateTime::MaxValue()), DateTime::MaxValue());
    EXPECT_EQ(zone.ToUtc(DateTime::MinValue()), DateTime::MinValue());
    EXPECT_EQ(zone.ToLocal(OneSecond), OneSecond + Hours(9));
}

TEST(PosixTimeZone, ZoneFileFooterGivesTheRule) {
    std::string path = testing::TempDir() + "zone_footer_test";
    {
        // The inner scope closes the stream, so the content is on disk before the zone is read.
        std::ofstream file(path, std::ios::binary);
        // Explicit lengths are needed because a string literal would end at its first zero byte.
        // The rule stands alone between two newlines at the end, after binary bytes that are not
        // text.
        file << "TZif2" << std::string(15, '\0') << std::string("\x01\x02\x03", 3)
             << "\nAEST-10AEDT,M10.1.0,M4.1.0/3\n";
    }
    auto zone = PosixTimeZone::FromZoneFile(path);
    ASSERT_TRUE(zone.has_value());
    // Eleven hours in January shows that the daylight part of the rule was read too, since
    // standard time alone would give ten.
    EXPECT_EQ(zone->UtcOffset(DateTime(2024, 1, 1)), Hours(11));
    {
        std::ofstream file(path, std::ios::binary);
        // The byte after the TZif mark is the version. With zero there the last line is ignored,
        // even though it holds a valid rule.
        file << "TZif" << '\0' << std::string(15, '\0') << "\nKST-9\n";  // version 1 has no footer
    }
    EXPECT_FALSE(PosixTimeZone::FromZoneFile(path).has_value());
    EXPECT_FALSE(PosixTimeZone::FromZoneFile(path + ".missing").has_value());
    std::remove(path.c_str());
}
