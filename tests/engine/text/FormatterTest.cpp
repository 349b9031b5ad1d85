/*
 * Checks the text that Formatter makes from format strings in the style of .NET, such as "{0:N0}".
 * Most of the work is in tables: each row pairs a format and its values with the expected text,
 * and a loop runs them all. The first table covers numbers, time spans and date-times one value at
 * a time; the next tests cover several items in one format, items that cannot be read, and the
 * helpers that take a format without braces.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/text/Formatter.h"

namespace {
struct Row {
    // A double backslash in the source is a single one in the format: "mm\\:ss" reaches the
    // formatter as mm\:ss, with the colon escaped.
    const char* format;
    // The C++ type written in a row is part of the test. 0.15 and 0.15f are different numbers, and
    // with N1 the first gives 0.1 and the second 0.2.
    Arg value;
    const char* expected;
};

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// Used with both signs: the minus has to appear in front of the word, as in -Infinity.
constexpr double Inf = std::numeric_limits<double>::infinity();
}  // namespace

TEST(Formatter, FormatsOneValuePerFormat) {
    // The two families round differently. The double 2.675 lies just below that value, so N2,
    // which rounds the exact number, gives 2.67; the custom format 0.00 first cuts it to 15
    // digits, gets 2.675 and gives 2.68. Commas at the end of the digits divide by a thousand
    // each: "0," turns 1234567 into 1234.567 and then 1235, and "#,##0,," turns 1234567890 into
    // 1,235.
    const Row rows[] = {
        // Standard number formats round the exact value half away from zero.
        {"{0:N0}", 12345, "12,345"},
        {"{0:N0}", -1234567, "-1,234,567"},
        {"{0:N0}", 0.5, "1"},
        {"{0:N0}", 2.5, "3"},
        {"{0:N0}", -2.5, "-3"},
        {"{0:N0}", -0.4, "0"},
        {"{0:N0}", 1e20, "100,000,000,000,000,000,000"},
        {"{0:N0}", INT64_MIN, "-9,223,372,036,854,775,808"},
        {"{0:N1}", 1234.56, "1,234.6"},
        {"{0:N1}", 0.15, "0.1"},   // the double is 0.1499999...
        {"{0:N1}", 0.15f, "0.2"},  // the float is 0.1500000059...
        {"{0:N2}", 1234, "1,234.00"},
        {"{0:N2}", 0.125, "0.13"},
        {"{0:N2}", 2.675, "2.67"},
        {"{0:N}", 1234.5, "1,234.50"},
        {"{0:n0}", 1000, "1,000"},
        {"{0:F0}", 1234.5, "1235"},
        {"{0:F1}", 2.25, "2.3"},
        {"{0:F1}", -0.05, "-0.1"},
        {"{0:F1}", 5, "5.0"},
        {"{0:F3}", 12.3456789f, "12.346"},
        {"{0:F3}", 1 / 3.0, "0.333"},
        {"{0:D2}", 5, "05"},
        {"{0:D2}", -5, "-05"},
        {"{0:D2}", 123, "123"},
        {"{0:D5}", 42, "00042"},
        {"{0:P0}", 0.5, "50%"},
        {"{0:P1}", 0.1234, "12.3%"},
        {"{0:P0}", -0.005, "-1%"},
        {"{0:E3}", 1234.5678, "1.235E+003"},
        {"{0:e2}", -0.00012, "-1.20e-004"},
        {"{0:G}", 0.1, "0.1"},
        {"{0:G3}", 1234.5, "1.23E+03"},
        {"{0:G3}", 12, "12"},
        {"{0:R}", 0.1 + 0.2, "0.30000000000000004"},
        // Custom formats: a double is first cut to 15 significant digits, a float to 7.
        {"{0:0.00}", 20, "20.00"},
        {"{0:0.00}", 19.996, "20.00"},
        {"{0:0.00}", 2.675, "2.68"},
        {"{0:0.00}", 0.005, "0.01"},
        {"{0:0.00}", -0.001, "0.00"},
        {"{0:0.00}", 1.005f, "1.01"},
        {"{0:0.0}", 0.15, "0.2"},
        {"{0:0}", 1234.5, "1235"},
        {"{0:#,###}", 0, ""},
        {"{0:#,###}", 999, "999"},
        {"{0:#,###}", 1234567, "1,234,567"},
        {"{0:#,###}", -1000, "-1,000"},
        {"{0:#,0}", 0, "0"},
        {"{0:#,0}", 1234.5, "1,235"},
        {"{0:00}", 7, "07"},
        {"{0:00}", 123, "123"},
        {"{0:00}", 4.5, "05"},
        {"{0:00}", 59.6f, "60"},
        {"{0:00000}", 1025, "01025"},
        {"{0:#,0.###}", 1234.56789, "1,234.568"},
        {"{0:#,0.###}", 0.0004, "0"},
        {"{0:#,0.##}", 1.5, "1.5"},
        {"{0:#,0.##}", 12.3450002f, "12.35"},
        {"{0:#,0.0###}", 2, "2.0"},
        {"{0:#,0.0###}", 2.123456, "2.1235"},
        {"{0:0%}", 1.2, "120%"},
        {"{0:0.00%}", 0.5, "50.00%"},
        {"{0:0'%'}", 5, "5%"},
        {"{0:+0,0%;-0%;0%}", 0.12f, "+12%"},
        {"{0:+0,0%;-0%;0%}", -0.25f, "-25%"},
        {"{0:+0,0%;-0%;0%}", 0, "0%"},
        {"{0:+0,0%;-0%;0%}", 12.3456f, "+1,235%"},
        {"{0:+0,0%;-0%;0%}", 0.05f, "+05%"},  // two zero placeholders: at least two digits
        {"{0:+0,0%;-0%;0%}", 0.004f, "0%"},   // rounds to zero: the zero section
        {"{0:+0,0%;-0%;0%}", -0.004f, "0%"},
        {"{0:+0,0.00%;-0.00%;0.00%}", 0.1f, "+10.00%"},
        {"{0:+0,0.00%;-0.00%;0.00%}", 0.05f, "+05.00%"},
        {"{0:+0,0.00%;-0.00%;0.00%}", -0.0512f, "-5.12%"},
        {"{0:+0,0.00%;-0.00%;0.00%}", 0.00001f, "0.00%"},
        {"{0:0;(0)}", -5, "(5)"},
        {"{0:0;(0)}", 0, "0"},
        {"{0:0.0;(0.0)}", -0.01, "0.0"},  // rounds to zero, no zero section: the first, unsigned
        {"{0:0;;zero}", -5, "-5"},        // empty negative section: the first with a sign
        {"{0:0;;zero}", 0, "zero"},
        {"{0:0,}", 1234567, "1235"},
        {"{0:#,##0,,}", 1234567890, "1,235"},
        {"{0:0' pts'}", 5, "5 pts"},
        {"{0:\\#0}", 5, "#5"},
        {"{0:0 \"x;y\"}", 5, "5 x;y"},
        {"{0:.00}", 12.5, "12.50"},
        {"{0:#.##}", 0.5, ".5"},
        {"{0:00-00}", 123456, "1234-56"},
        {"{0:ABC}", 5, "ABC"},
        // Texts that are not numbers, and numbers without a format.
        {"{0:N0}", NaN, "NaN"},
        {"{0:0.00}", Inf, "Infinity"},
        {"{0:N0}", -Inf, "-Infinity"},
        {"{0}", 1e20, "1E+20"},
        {"{0}", 0.1 + 0.2, "0.3"},
        {"{0}", 0.1f, "0.1"},
        {"{0}", UINT64_MAX, "1.84467440737096E+19"},
        {"{0}", true, "True"},
        {"{0}", 'c', "c"},
        {"{0:N0}", "text", "text"},
        // An unreadable format gives the plain text.
        {"{0:Q3}", 12.5, "12.5"},
        {"{0:N123}", 5, "5"},
        {"{0:D2}", 5.5, "5.5"},
        // Time spans: custom formats show magnitudes; "c" is the plain form.
        {"{0:mm\\:ss}", TimeSpan(0, 4, 59), "04:59"},
        {"{0:mm\\:ss}", -TimeSpan(0, 1, 5), "01:05"},
        {"{0:hh\\:mm\\:ss}", TimeSpan(1, 2, 3, 4), "02:03:04"},
        {"{0:dd}", TimeSpan(3, 0, 0, 0), "03"},
        {"{0:dd}", TimeSpan(123, 0, 0, 0), "123"},
        {"{0:%d}", TimeSpan(2, 0, 0, 0), "2"},
        {"{0:h'h 'm'm'}", TimeSpan(0, 2, 5, 0), "2h 5m"},
        {"{0:ss\\.fff}", TimeSpan::FromMilliseconds(1234.5), "01.234"},
        {"{0:ss\\.FFF}", TimeSpan::FromSeconds(1.5), "01.5"},
        {"{0}", TimeSpan(0, 4, 59), "00:04:59"},
        {"{0}", TimeSpan(1, 2, 3, 4) + TimeSpan(5'000'000), "1.02:03:04.5000000"},
        {"{0}", -TimeSpan(0, 0, 1), "-00:00:01"},
        {"{0:g}", TimeSpan(1, 2, 3, 4), "1:2:03:04"},
        {"{0:G}", TimeSpan(0, 1, 2), "0:00:01:02.0000000"},
        {"{0:mm:ss}", TimeSpan(0, 4, 59), "00:04:59"},  // an unescaped ":" is no format
        {"{0:d}", TimeSpan(2, 0, 0, 0), "2.00:00:00"},
        // Date-times.
        {"{0:yy. MM. dd}", DateTime(2024, 5, 10), "24. 05. 10"},
        {"{0}", DateTime(2024, 5, 9, 7, 3, 2), "05/09/2024 07:03:02"},
        {"{0:yyyy-MM-dd HH:mm:ss}", DateTime(2024, 5, 9, 17, 3, 2), "2024-05-09 17:03:02"},
        {"{0:yy/M/d H:mm}", DateTime(2024, 5, 10, 12, 0, 0), "24/5/10 12:00"},
        {"{0:MM-dd-yyyy}", DateTime(2024, 5, 9), "05-09-2024"},
        {"{0:yyyy.MM.dd}", DateTime(2024, 5, 9), "2024.05.09"},
        {"{0:yyyy-MM-dd'T'HH:mm:ss.fff'Z'}", DateTime(2024, 5, 9, 7, 3, 2, 45), "2024-05-09T07:03:02.045Z"},
        {"{0:ddd, dd MMM yyyy HH:mm:ss 'GMT'}", DateTime(2024, 5, 9, 7, 3, 2), "Thu, 09 May 2024 07:03:02 GMT"},
        {"{0:M/dd/yyyy h:mm:ss tt}", DateTime(2024, 5, 9, 19, 3, 2), "5/09/2024 7:03:02 PM"},
        {"{0:h:mm tt}", DateTime(2024, 5, 9), "12:00 AM"},
        {"{0:yyyy-MM-dd tt h:mm:ss}", DateTime(2024, 5, 9, 7, 3, 2), "2024-05-09 AM 7:03:02"},
        {"{0:dddd, MMMM d}", DateTime(2024, 5, 9), "Thursday, May 9"},
        {"{0:HH:mm:ss.FFF}", DateTime(2024, 5, 9, 7, 3, 2), "07:03:02"},
        {"{0:HH:mm:ss.FFF}", DateTime(2024, 5, 9, 7, 3, 2, 120), "07:03:02.12"},
        {"{0:s}", DateTime(2024, 5, 9, 7, 3, 2), "2024-05-09T07:03:02"},
        {"{0:o}", DateTime(2024, 5, 9, 7, 3, 2), "2024-05-09T07:03:02.0000000"},
        {"{0:yyyy 'x}", DateTime(2024, 5, 9, 7, 3, 2), "05/09/2024 07:03:02"},
    };
    // The value becomes a list of one, so it is argument 0 of the format. EXPECT lets the
    // remaining rows run after a failure.
    for (const Row& row : rows) EXPECT_EQ(Formatter::Format(row.format, {row.value}), row.expected) << row.format;
}

// The number after the comma is a least width. Positive values pad on the left and negative ones
// on the right, and the padding is added after the value is formatted: "{0,8:N0}" makes 12,345,
// six characters, and puts two spaces before it. A width of 3 leaves the same text uncut.
TEST(Formatter, CompositeItemsAlignEscapeAndRepeat) {
    struct Case {
        const char* format;
        // A list, because an item may use any argument by its index, in any order and more than
        // once.
        std::vector<Arg> args;
        const char* expected;
    };
    // Width counts characters and not bytes, so the three-byte letter gets two spaces to reach 3.
    // Spaces around the width are ignored: "{0 , 4 :00}" makes 07 and pads it to four. Doubled
    // braces stand for single ones, so "{{0}}" comes out as {0} and takes no argument.
    const Case cases[] = {
        {"{0} - {1}", {3, 5}, "3 - 5"},
        {"{0:N0} / {1}", {12345, "x"}, "12,345 / x"},
        {"{0:00} : {1:00} : {2:00}", {1, 2, 34}, "01 : 02 : 34"},
        {"{0,5}|{0,-5}|", {42}, "   42|42   |"},
        {"{0,8:N0}|{0,3:N0}", {12345}, "  12,345|12,345"},
        {"{0 , 4 :00}", {7}, "  07"},
        {"{0,3}", {"\xED\x95\x9C"}, "  \xED\x95\x9C"},  // one character of three bytes
        {"{{0}} {0}", {1}, "{0} 1"},
        {"}}{{", {}, "}{"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"+{0} <color=#34BE8A>{1}</color>", {1.5, 2}, "+1.5 <color=#34BE8A>2</color>"},
    };
    for (const Case& c : cases) EXPECT_EQ(Formatter::Format(c.format, c.args), c.expected) << c.format;
}

// An item that cannot be carried out is copied to the output as it stands. The causes here are an
// index without an argument, an index or width that cannot be read, a missing closing brace and a
// width that is too large.
TEST(Formatter, BrokenItemsStayAsWritten) {
    for (const char* broken : {"{1}", "{x}", "{ 0}", "{0,}", "{0,x}", "{-1}", "{0:N0", "{0", "{", "{0,99999}"})
        EXPECT_EQ(Formatter::Format(broken, {7}), broken) << broken;
    // A single closing brace outside an item is plain text.
    EXPECT_EQ(Formatter::Format("a}b", {7}), "a}b");
    // Only the item without an argument stays; the ones around it are still filled in.
    EXPECT_EQ(Formatter::Format("{0} and {3} of {1}", {1, 2}), "1 and {3} of 2");
    // A brace inside the format part spoils the whole outer item. It is kept up to its second
    // closing brace, and reading goes on after it, so the last {0} becomes 5.
    EXPECT_EQ(Formatter::Format("{0:{1}} {0}", {5}), "{0:{1}} 5");
}

// These helpers take only the part that would follow the colon in an item, without braces or
// index.
TEST(Formatter, SingleValueHelpers) {
    EXPECT_EQ(Formatter::FormatNumber(12345, "N0"), "12,345");
    // D3 asks for three digits, and the minus sign is not counted as one of them.
    EXPECT_EQ(Formatter::FormatNumber(int64_t{-7}, "D3"), "-007");
    EXPECT_EQ(Formatter::FormatNumber(0.5, "0%"), "50%");
    // The float nearest to 0.15 is slightly larger than 0.15, so one decimal rounds up.
    EXPECT_EQ(Formatter::FormatNumber(0.15f, "N1"), "0.2");
    EXPECT_EQ(Formatter::FormatNumber(2.5, ""), "2.5");
    // The colon needs its backslash, since a time span format with a bare colon is not accepted
    // and gives the plain form.
    EXPECT_EQ(Formatter::FormatTimeSpan(TimeSpan(0, 4, 59), "mm\\:ss"), "04:59");
    EXPECT_EQ(Formatter::FormatDateTime(DateTime(2024, 5, 9), "yyyy-MM-dd"), "2024-05-09");
    // A number format has no effect on a text; it comes back unchanged.
    EXPECT_EQ(Formatter::FormatValue(Arg("x"), "N0"), "x");
}
