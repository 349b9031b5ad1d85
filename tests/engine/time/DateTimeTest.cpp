/*
 * Pins calendar arithmetic, text forms and Unix time for an instant stored as a count of
 * 100-nanosecond ticks from 1 January of year 1. Known dates anchor the tick count, and a walk
 * through 400 years checks that fields and ticks agree in between. Arithmetic that leaves the
 * years 1 to 9999 stops at MinValue or MaxValue, whereas text that names such an instant is
 * refused. Construction from impossible fields falls back to MinValue and logs an error.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Debug.h"
#include "engine/time/DateTime.h"

namespace {
struct Fields {
    int year, month, day, hour, minute, second, millisecond;
};

// The checks are nonfatal, so one run shows each field that differs.
void ExpectFields(DateTime t, const Fields& f) {
    EXPECT_EQ(t.Year(), f.year);
    EXPECT_EQ(t.Month(), f.month);
    EXPECT_EQ(t.Day(), f.day);
    EXPECT_EQ(t.Hour(), f.hour);
    EXPECT_EQ(t.Minute(), f.minute);
    EXPECT_EQ(t.Second(), f.second);
    EXPECT_EQ(t.Millisecond(), f.millisecond);
}
}  // namespace

// The expected ticks are whole days times 864,000,000,000 plus the time of day. December 31 of
// year 1 is 364 days after the start, which gives 314,496,000,000,000. Day of year counts from 1,
// so February 29 is 31 + 29 = 60.
TEST(DateTime, KnownDatesMatchTheirTicksAndFields) {
    struct Case {
        Fields fields;
        int64_t ticks;
        DayOfWeek weekday;
        int dayOfYear;
    };
    const Case cases[] = {
        {{1, 1, 1, 0, 0, 0, 0}, 0, DayOfWeek::Monday, 1},
        {{1, 12, 31, 0, 0, 0, 0}, 314'496'000'000'000, DayOfWeek::Monday, 365},
        {{1970, 1, 1, 0, 0, 0, 0}, 621'355'968'000'000'000, DayOfWeek::Thursday, 1},
        {{2000, 1, 1, 0, 0, 0, 0}, 630'822'816'000'000'000, DayOfWeek::Saturday, 1},
        {{2024, 2, 29, 13, 45, 30, 0}, 638'448'111'300'000'000, DayOfWeek::Thursday, 60},
        {{9999, 12, 31, 0, 0, 0, 0}, 3'155'378'112'000'000'000, DayOfWeek::Friday, 365},
    };
    for (const Case& c : cases) {
        const Fields& f = c.fields;
        SCOPED_TRACE(testing::Message() << f.year << "-" << f.month << "-" << f.day);
        // The two directions are checked apart: fields to ticks through this object, and ticks to
        // fields through one made from the expected count. An error that cancels out in a round
        // trip would still show.
        DateTime built(f.year, f.month, f.day, f.hour, f.minute, f.second);
        EXPECT_EQ(built.Ticks(), c.ticks);
        ExpectFields(DateTime(c.ticks), f);
        EXPECT_EQ(built.GetDayOfWeek(), c.weekday);
        EXPECT_EQ(built.DayOfYear(), c.dayOfYear);
    }
    ExpectFields(DateTime::MaxValue(), {9999, 12, 31, 23, 59, 59, 999});
    EXPECT_EQ(DateTime::MaxValue().DayOfYear(), 365);
}

TEST(DateTime, EveryDayOfFourHundredYearsRoundTripsThroughItsFields) {
    // One whole Gregorian cycle, leap centuries included: fields and day numbers agree and days run on by one.
    DateTime day(1600, 1, 1);
    // 400 years hold 400 * 365 = 146000 days plus 97 leap days: 100 multiples of four, less the
    // four century years, plus the one divisible by 400.
    for (int i = 0; i < 146097; ++i) {
        DateTime rebuilt(day.Year(), day.Month(), day.Day());
        ASSERT_EQ(rebuilt, day) << day.ToInvariantString();
        DateTime next = day.AddDays(1);
        ASSERT_EQ((next - day).Ticks(), TimeSpan::TicksPerDay);
        // The modulo carries the last weekday over to the first, so the enumerators must run from
        // 0 to 6 in calendar order.
        ASSERT_EQ((static_cast<int>(day.GetDayOfWeek()) + 1) % 7, static_cast<int>(next.GetDayOfWeek()));
        day = next;
    }
    // Landing exactly here proves the number of leap days over the whole walk, not just that
    // neighbouring days agree.
    EXPECT_EQ(day, DateTime(2000, 1, 1));
}

TEST(DateTime, LeapYearsAndMonthLengths) {
    struct Case {
        int year;
        bool leap;
    };
    // 1900 and 2100 are the cases a plain divide-by-four test gets wrong; 1600 and 2000 are the
    // ones a plain century exception gets wrong.
    for (const Case& c : {Case{2024, true}, Case{2023, false}, Case{2000, true}, Case{1900, false}, Case{2100, false},
                          Case{1600, true}, Case{4, true}, Case{1, false}}) {
        EXPECT_EQ(DateTime::IsLeapYear(c.year), c.leap) << c.year;
        EXPECT_EQ(DateTime::DaysInMonth(c.year, 2), c.leap ? 29 : 28) << c.year;
    }
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 12), 31);
    // A month outside the year has zero days and is not an error, so a day check against this
    // length rejects it as well.
    EXPECT_EQ(DateTime::DaysInMonth(2023, 13), 0);
    EXPECT_TRUE(DateTime::IsValid(2000, 2, 29));
    EXPECT_FALSE(DateTime::IsValid(1900, 2, 29));
    EXPECT_FALSE(DateTime::IsValid(2023, 4, 31));
    EXPECT_FALSE(DateTime::IsValid(0, 1, 1));
    EXPECT_FALSE(DateTime::IsValid(10000, 1, 1));
    EXPECT_FALSE(DateTime::IsValid(2023, 1, 1, 24, 0, 0));
    EXPECT_FALSE(DateTime::IsValid(2023, 1, 1, 0, 60, 0));
}

TEST(DateTime, InvalidFieldsGiveMinValueAndLogAnError) {
    Debug::ResetForTests();
    Debug::SetConsole(false);
    std::vector<std::string> errors;
    // The handler writes to a local vector by reference, so it has to be removed before the test
    // returns.
    int id = Debug::AddHandler([&](const std::string& message, const std::string&, LogType type) {
        if (type == LogType::Error) errors.push_back(message);
    });
    EXPECT_EQ(DateTime(2023, 2, 29), DateTime::MinValue());
    EXPECT_EQ(DateTime(2023, 1, 1, 0, 0, 0, 1000), DateTime::MinValue());
    Debug::RemoveHandler(id);
    // One error for each bad construction: 2023 has no February 29, and milliseconds stop at 999.
    EXPECT_EQ(errors.size(), 2u);
}

TEST(DateTime, DateAndTimeOfDaySplitTheInstant) {
    DateTime t(2024, 5, 10, 17, 3, 9, 250);
    EXPECT_EQ(t.Date(), DateTime(2024, 5, 10));
    // The four-argument TimeSpan starts with days, hence the leading 0. The single-argument form
    // takes ticks, so the 250 milliseconds are converted first.
    EXPECT_EQ(t.TimeOfDay(), TimeSpan(0, 17, 3, 9) + TimeSpan(250 * TimeSpan::TicksPerMillisecond));
    EXPECT_EQ(t.Date() + t.TimeOfDay(), t);
}

// A day the target month lacks becomes that month's last day, and the time of day is kept. Months
// carry across years in both directions: 14 back from February 2024 is December 2022. Leaving the
// supported years gives the end value itself, not a clamped day.
TEST(DateTime, AddMonthsClampsTheDayToTheTargetMonth) {
    struct Case {
        DateTime from;
        int months;
        DateTime expected;
    };
    const Case cases[] = {
        {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
        {DateTime(2024, 1, 31), 1, DateTime(2024, 2, 29)},
        {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
        {DateTime(2024, 5, 31, 8, 30, 0), 1, DateTime(2024, 6, 30, 8, 30, 0)},
        {DateTime(2023, 11, 15), 3, DateTime(2024, 2, 15)},
        {DateTime(2024, 2, 15), -14, DateTime(2022, 12, 15)},
        {DateTime(2024, 8, 31), 0, DateTime(2024, 8, 31)},
        {DateTime(9999, 12, 1), 1, DateTime::MaxValue()},
        {DateTime(1, 1, 31), -1, DateTime::MinValue()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.from.AddMonths(c.months), c.expected) << c.from.ToInvariantString() << " + " << c.months;
    // Years follow the same clamping, so February 29 survives only when the target year is a leap
    // year.
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
}

TEST(DateTime, AddingRoundsToTheTickAndClampsAtTheEnds) {
    DateTime t(2024, 5, 10);
    EXPECT_EQ(t.AddDays(1.5), DateTime(2024, 5, 11, 12, 0, 0));
    EXPECT_EQ(t.AddHours(-1), DateTime(2024, 5, 9, 23, 0, 0));
    EXPECT_EQ(t.AddMinutes(90), DateTime(2024, 5, 10, 1, 30, 0));
    EXPECT_EQ(t.AddSeconds(0.1f).Ticks() - t.Ticks(), 1'000'000);  // 0.1f is 0.100000001 s: nearest tick
    EXPECT_EQ(t.AddMilliseconds(1.5).Ticks() - t.Ticks(), 15'000);
    // A billion days is far beyond the roughly 3.65 million that the range holds, so the result
    // must be limited before it is used as a date.
    EXPECT_EQ(t.AddDays(1e9), DateTime::MaxValue());
    EXPECT_EQ(t.AddDays(-1e9), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().AddTicks(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue() - TimeSpan(1), DateTime::MinValue());
    // Adding this to the existing ticks would overflow 64 bits, so the limit has to be applied
    // without first forming the sum.
    EXPECT_EQ(t.AddTicks(INT64_MAX), DateTime::MaxValue());
    // NaN has no nearest tick, and adding it leaves the instant unchanged.
    EXPECT_EQ(t.AddSeconds(std::numeric_limits<double>::quiet_NaN()), t);
}

TEST(DateTime, InvariantTextIsTwoDigitFieldsAndAFourDigitYear) {
    EXPECT_EQ(DateTime::MinValue().ToInvariantString(), "01/01/0001 00:00:00");
    EXPECT_EQ(DateTime::MaxValue().ToInvariantString(), "12/31/9999 23:59:59");
    // Milliseconds are cut off, not rounded: 02.999 seconds prints as 02.
    EXPECT_EQ(DateTime(2024, 5, 9, 7, 3, 2, 999).ToInvariantString(), "05/09/2024 07:03:02");
    EXPECT_EQ(DateTime(987, 11, 30, 23, 0, 0).ToInvariantString(), "11/30/0987 23:00:00");
}

TEST(DateTime, ParseInvariantReadsTheThreeForms) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    // An offset is subtracted to reach UTC: 17:03:02+09:00 becomes 08:03:02, and 23:30 at -01:00
    // crosses into the next year. Seven fraction digits are exactly one tick fine, so .1234567
    // adds 1,234,567 ticks.
    const Case cases[] = {
        {"05/09/2024 07:03:02", DateTime(2024, 5, 9, 7, 3, 2)},
        {"5/9/2024 7:03:02", DateTime(2024, 5, 9, 7, 3, 2)},
        {"12/31/9999 23:59:59", DateTime(9999, 12, 31, 23, 59, 59)},
        {"2024-05-09 17:03:02", DateTime(2024, 5, 9, 17, 3, 2)},
        {"2024-05-09T17:03:02", DateTime(2024, 5, 9, 17, 3, 2)},
        {"2024-05-09T17:03:02Z", DateTime(2024, 5, 9, 17, 3, 2)},
        {"2024-05-09T17:03:02.5Z", DateTime(2024, 5, 9, 17, 3, 2, 500)},
        {"2024-05-09T17:03:02.1234567", DateTime(2024, 5, 9, 17, 3, 2).AddTicks(1'234'567)},
        {"2024-05-09T17:03:02+09:00", DateTime(2024, 5, 9, 8, 3, 2)},
        {"2024-05-09T01:00:00.250-05:30", DateTime(2024, 5, 9, 6, 30, 0, 250)},
        {"2024-12-31T23:30:00-01:00", DateTime(2025, 1, 1, 0, 30, 0)},
    };
    for (const Case& c : cases) {
        auto parsed = DateTime::ParseInvariant(c.text);
        // This check is fatal because the next line dereferences the optional.
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text;
    }
}

// Leniency belongs to one form at a time. Single digits are accepted for month, day and hour with
// slashes but not with dashes, and a Z needs the T form. An eighth fraction digit is finer than a
// tick. The year 1 text with +01:00 would fall an hour before MinValue and is refused, not
// clamped.
TEST(DateTime, ParseInvariantRejectsEverythingElse) {
    for (const char* text :
         {"", "2024-05-09", "05/09/2024", "2023-02-29 00:00:00", "13/01/2024 00:00:00", "2024-5-9 17:03:02",
          "2024-05-09 17:03", "2024-05-09 17:03:02Z", "05/09/24 07:03:02", "5/9/2024 7:3:2",
          "2024-05-09T17:03:02.12345678", "2024-05-09T17:03:02+0900", " 2024-05-09 17:03:02", "2024-05-09 17:03:02 ",
          "2024-05-09T24:00:00", "0001-01-01T00:00:00+01:00", "05/09/2024 07:03:02 PM", "tomorrow"})
        EXPECT_FALSE(DateTime::ParseInvariant(text).has_value()) << '"' << text << '"';
}

TEST(DateTime, TextsAndUnixSecondsRoundTrip) {
    // These are whole seconds because both the text and the Unix count drop anything finer.
    for (DateTime t : {DateTime::MinValue(), DateTime(1969, 12, 31, 23, 59, 59), DateTime(2024, 2, 29, 13, 45, 30),
                       DateTime(9999, 12, 31, 23, 59, 59)}) {
        EXPECT_EQ(DateTime::ParseInvariant(t.ToInvariantString()), t) << t.ToInvariantString();
        EXPECT_EQ(DateTime::FromUnixSeconds(t.ToUnixSeconds()), t) << t.ToInvariantString();
    }
    EXPECT_EQ(DateTime(2024, 5, 10, 12, 0, 0).ToUnixSeconds(), 1'715'342'400);
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixSeconds(), -1);  // floors, as a clock would
    EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime(1970, 1, 1));
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX), DateTime::MaxValue());
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MIN), DateTime::MinValue());
}
