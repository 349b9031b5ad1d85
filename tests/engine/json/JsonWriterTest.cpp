/*
 * Checks the text that JsonWriter::Write makes from nlohmann trees built by hand, with no record
 * in between. The cases fix the key order, the spelling of numbers, the escapes and the treatment
 * of bytes that are not UTF-8. Two tests also pass the text to JsonReader, since what is written
 * has to be readable again.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

namespace {
using Json = nlohmann::ordered_json;

// Wraps the value as a whole document, so the result is the number's text and nothing else.
std::string WriteDouble(double value) {
    return JsonWriter::Write(Json(value));
}
}  // namespace

TEST(JsonWriter, CompactInTheTreesOrder) {
    Json tree = Json::object();
    // The array is spelled out because nlohmann turns a braced list of string-first pairs into an
    // object.
    tree["b"] = Json::array({1, Json::object({{"c", nullptr}})});
    tree["a"] = true;
    tree["z"] = Json::object();
    tree["n"] = Json::array({std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::uint64_t>::max()});
    EXPECT_EQ(JsonWriter::Write(tree),
              R"({"b":[1,{"c":null}],"a":true,"z":{},"n":[-9223372036854775808,18446744073709551615]})");
}

// Without the ".0" a whole double would read back as an integer, a different node type with its
// own limits.
TEST(JsonWriter, DoublesAlwaysShowAFractionOrAnExponent) {
    struct Case {
        double value;
        const char* text;
    };
    // 1e14 is still written out in full and 1e15 takes an exponent; on the small side 0.0001 stays
    // plain and 0.00001 becomes 1e-05. An exponent has a sign and at least two digits.
    const Case cases[] = {
        {1.0, "1.0"},
        {-1.0, "-1.0"},
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {0.1, "0.1"},
        {0.30000000000000004, "0.30000000000000004"},
        {100.0, "100.0"},
        {4294967296.0, "4294967296.0"},
        {123456789012345.0, "123456789012345.0"},
        {123456789012345.6, "123456789012345.6"},
        {1e14, "100000000000000.0"},
        {1e15, "1e+15"},
        {1e20, "1e+20"},
        {1.5e300, "1.5e+300"},
        {-2.5e-300, "-2.5e-300"},
        {0.0001, "0.0001"},
        {0.00012, "0.00012"},
        {0.00001, "1e-05"},
        {1.5e-7, "1.5e-07"},
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
    };
    for (const Case& c : cases) EXPECT_EQ(WriteDouble(c.value), c.text) << c.text;
}

// Differs from a record's float and double members, which write such values as strings.
TEST(JsonWriter, NonFiniteDoublesInATreeBecomeNull) {
    const Json tree =
        Json::array({std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()});
    EXPECT_EQ(JsonWriter::Write(tree), "[null,null,null]");
}

TEST(JsonWriter, EveryDoubleReadsBackExactly) {
    std::mt19937_64 random(20240309);
    for (int i = 0; i < 200000; ++i) {
        // Reinterpreting random bits spreads the values over the whole exponent range, which
        // drawing from a numeric interval would not. The fixed seed makes a failure repeatable.
        const double value = std::bit_cast<double>(random());
        if (!std::isfinite(value)) continue;
        const std::string text = WriteDouble(value);
        ASSERT_NE(text.find_first_of(".e"), std::string::npos) << text;
        const auto back = JsonReader::Parse(text);
        ASSERT_TRUE(back && back->is_number_float()) << text;
        // Compares bits because == treats 0.0 and -0.0 as equal.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back->get<double>()), std::bit_cast<std::uint64_t>(value)) << text;
    }
}

TEST(JsonWriter, StringsEscapeOnlyTheQuoteTheBackslashAndControlCharacters) {
    struct Case {
        std::string text, json;
    };
    const Case cases[] = {
        {"plain", R"("plain")"},           {"say \"hi\"", R"("say \"hi\"")"},
        {"C:\\dir", R"("C:\\dir")"},       {"a/b</c>", R"("a/b</c>")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"}, {std::string("\0\x01\x1f", 3), R"("\u0000\u0001\u001f")"},
        {"\x7f ~", "\"\x7f ~\""},          {"é 한글 😀 \u2028", "\"é 한글 😀 \u2028\""},
    };
    for (const Case& c : cases) EXPECT_EQ(JsonWriter::Write(Json(c.text)), c.json) << c.json;
}

TEST(JsonWriter, InvalidUtf8BecomesTheReplacementCharacter) {
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case {
        std::string text, inner;
    };
    // In these cases each rejected byte gives its own replacement, so the four bytes beyond
    // U+10FFFF give four. The first literal is split because "\xFFb" would be read as one hex
    // escape.
    const Case cases[] = {
        {"a\xFF"
         "b",
         "a" + replacement + "b"},
        {"\x80", replacement},
        {"\xC0\x80", replacement + replacement},                                      // overlong NUL
        {"\xED\xA0\x80", replacement + replacement + replacement},                    // a surrogate's encoding
        {"\xF4\x90\x80\x80", replacement + replacement + replacement + replacement},  // beyond U+10FFFF
        {"x\xE2\x82", "x" + replacement + replacement},                               // cut short
        {"\xE2\x82\xAC", "\xE2\x82\xAC"},
    };
    for (const Case& c : cases) {
        // Uses the text as key and as value, so both paths through the writer are covered.
        const std::string json = JsonWriter::Write(Json::object({{c.text, c.text}}));
        EXPECT_EQ(json, "{\"" + c.inner + "\":\"" + c.inner + "\"}");
        EXPECT_TRUE(JsonReader::Parse(json)) << json;
    }
}
