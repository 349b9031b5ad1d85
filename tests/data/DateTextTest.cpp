/*
 * Pins down how dates are read from and written to text, both through Data's fixed set of patterns
 * and through DateText::ParseExact with a pattern given by the caller. The two differ on failure:
 * DateParse returns the current local time, while ParseExact returns an empty optional. The
 * fixture fixes zone and clock, which makes that fallback a known value.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/Data.h"
#include "data/DateText.h"
#include "engine/time/DateTime.h"

namespace {
// Korea's zone, nine hours ahead of UTC, and a fixed now.
class DateTextInKst : public testing::Test {
protected:
    static inline const DateTime UtcNow = DateTime(2024, 6, 15, 3, 20, 0);
    // UtcNow plus nine hours; change the two together.
    static inline const DateTime LocalNow = DateTime(2024, 6, 15, 12, 20, 0);

    void SetUp() override {
        Debug::SetConsole(false);
        // POSIX zone strings count the offset from local time to UTC, so -9 means nine hours
        // ahead.
        ASSERT_TRUE(SystemClock::SetTimeZone("KST-9"));
        SystemClock::SetFixedUtc(UtcNow);
    }
    void TearDown() override {
        SystemClock::Reset();
        Debug::SetConsole(true);
    }
};

TEST_F(DateTextInKst, DateParseReadsTheFivePatternsAndFallsBackToNow) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    // The Z texts gain nine hours, which carries 20:30 on 31 December into the next year; the GMT
    // text is not shifted. Among the misses, one lacks milliseconds, one has a one-digit day, and
    // one names Thursday for a Wednesday.
    const Case cases[] = {
        // UTC, turned into local time.
        {"2024-05-01T10:00:00.250Z", DateTime(2024, 5, 1, 19, 0, 0, 250)},
        {"2024-12-31T20:30:00.000Z", DateTime(2025, 1, 1, 5, 30, 0)},
        // As read.
        {"5/01/2024 3:04:05 PM", DateTime(2024, 5, 1, 15, 4, 5)},
        {"12/31/2023 12:00:00 am", DateTime(2023, 12, 31, 0, 0, 0)},
        {"Wed, 01 May 2024 10:00:00 GMT", DateTime(2024, 5, 1, 10, 0, 0)},
        {"2024-05-01 PM 3:04:05", DateTime(2024, 5, 1, 15, 4, 5)},
        {"2024-05-01 AM 12:30:00", DateTime(2024, 5, 1, 0, 30, 0)},
        {"2024-05-01", DateTime(2024, 5, 1)},
        // Each test picks one pattern; a text that misses it is now.
        {"2024-05-01T10:00:00Z", LocalNow},
        {"5/1/2024 3:04:05 PM", LocalNow},
        {"5/01/2024 13:04:05 PM", LocalNow},
        {"Thu, 01 May 2024 10:00:00 GMT", LocalNow},
        {"2024-05-01 15:04:05", LocalNow},
        {"2024-02-30", LocalNow},
        {"2024-05-01 ", LocalNow},
        {"", LocalNow},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Data::DateParse(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST_F(DateTextInKst, DateStringWritesTheValuesOwnFields) {
    EXPECT_EQ(Data::DateString(DateTime(2024, 5, 1, 19, 0, 0, 250)), "2024-05-01T19:00:00.250Z");
    // The year is padded to four digits. The Z is written without any conversion to UTC.
    EXPECT_EQ(Data::DateString(DateTime(987, 1, 2, 3, 4, 5)), "0987-01-02T03:04:05.000Z");
    // So a written text reads back nine hours later here.
    EXPECT_EQ(Data::DateParse(Data::DateString(DateTime(2024, 5, 1))), DateTime(2024, 5, 1, 9, 0, 0));
}

TEST(DateTextParseExact, RefusesWhatThePatternDoesNotAllow) {
    // A single H takes one digit, while names match in any letter case. The seven f digits are
    // ticks of 100 nanoseconds, so .1234567 adds 1234567 of them.
    EXPECT_EQ(DateText::ParseExact("07.03.2024 9:05", "dd.MM.yyyy H:mm"), DateTime(2024, 3, 7, 9, 5, 0));
    EXPECT_EQ(DateText::ParseExact("sat, 02 mar 2024", "ddd, dd MMM yyyy"), DateTime(2024, 3, 2));
    EXPECT_EQ(DateText::ParseExact("2024-03-02 10:11:12.1234567", "yyyy-MM-dd HH:mm:ss.fffffff"),
              DateTime(2024, 3, 2, 10, 11, 12).AddTicks(1234567));
    // Covers wrong digit counts, text left over, a pattern letter that is not accepted, and hours
    // out of range: 24 for HH and 13 for h.
    const char* refused[][2] = {
        {"2024-3-02", "yyyy-MM-dd"},
        {"24-03-02", "yyyy-MM-dd"},
        {"2024-03-02x", "yyyy-MM-dd"},
        {"2024-03-0", "yyyy-MM-dd"},
        {"2024-03-02 +09", "yyyy-MM-dd z"},
        {"2024-03-02", "yyyy-MM-dd 'T"},
        {"2024-03-02 24:00", "yyyy-MM-dd HH:mm"},
        {"13:00 PM", "h:mm tt"},
    };
    for (const auto& [text, pattern] : refused)
        EXPECT_FALSE(DateText::ParseExact(text, pattern).has_value()) << text << " / " << pattern;
}
}  // namespace
