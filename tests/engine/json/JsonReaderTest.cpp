/*
 * Tests a strict JSON reader that gives either a whole tree or nothing and a reason. Accepted
 * texts are inspected or written out again, which shows member order and number kinds together,
 * and refused ones go through a helper that insists on a reason. The last test holds the tree-less
 * check to the same verdicts and messages.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

namespace {
using Json = nlohmann::ordered_json;

// Nested(2, "[", "]") gives "[[1]]". An opening such as "[{\"a\":" adds two levels for each
// repeat.
std::string Nested(int depth, const char* open, const char* close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += "1";
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

// Hands the reason back so that a caller can look into its wording.
std::string Refusal(const std::string& text, int maxDepth = JsonReader::DefaultMaxDepth) {
    std::string error;
    const auto node = JsonReader::Parse(text, &error, maxDepth);
    EXPECT_FALSE(node) << text;
    EXPECT_FALSE(error.empty()) << text;
    return error;
}
}  // namespace

TEST(JsonReader, KeepsMemberOrderAndIntegerKinds) {
    const auto tree = JsonReader::Parse(" {\"b\":1,\"a\":[true,null,\"x\",-5,1.5,18446744073709551615]}\n");
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->begin().key(), "b");
    const Json& list = (*tree)["a"];
    EXPECT_TRUE((*tree)["b"].is_number_unsigned());
    // The library counts unsigned numbers as integers too, so the second test is what shows that
    // -5 is kept as signed.
    EXPECT_TRUE(list[3].is_number_integer() && !list[3].is_number_unsigned());
    EXPECT_TRUE(list[4].is_number_float());
    // This is 2^64 - 1, beyond a signed 64-bit integer and not exact as a double, so it survives
    // only as unsigned.
    EXPECT_EQ(list[5].get<std::uint64_t>(), 18446744073709551615u);
    EXPECT_EQ(JsonWriter::Write(*tree), R"({"b":1,"a":[true,null,"x",-5,1.5,18446744073709551615]})");
}

TEST(JsonReader, RefusesTextThatIsNotOneJsonValue) {
    const char* cases[] = {
        "",      "{",  "[1,]",        "{'a':1}",      "[1] x",    "// c\n1",   "/* c */ 1", "NaN", "Infinity",
        "1e400", "01", "\"\\ud800\"", "\"\\udc00x\"", "\"a\tb\"", "{\"a\" 1}", "[1 2]",     "tru",
    };
    for (const char* text : cases) Refusal(text);
}

TEST(JsonReader, RefusesInvalidUtf8WithAPrintableReason) {
    // C0 80 and C1 BF are overlong forms, ED A0 80 encodes a surrogate, and F4 90 80 80 is
    // U+110000, one past the last code point. E2 82 and F0 9F 98 stop before their final byte.
    const char* cases[] = {
        "\"\xFF\"",     "\"\x80\"",         "\"\xC0\x80\"",  "\"\xC1\xBF\"", "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"",
        "\"\xE2\x82\"", "\"\xF0\x9F\x98\"", "[\"ok\",\xE9]", "{\"\xFE\":1}",
    };
    for (const char* text : cases) {
        const std::string error = Refusal(text);
        // The reason must be plain ASCII, so it can't repeat the bad bytes of the input.
        for (const char c : error) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << error;
    }
    const auto valid = JsonReader::Parse("\"é 한글 😀\"");
    ASSERT_TRUE(valid);
    EXPECT_EQ(valid->get<std::string>(), "é 한글 😀");
}

TEST(JsonReader, RefusesNestingBeyondTheLimit) {
    EXPECT_TRUE(JsonReader::Parse(Nested(JsonReader::DefaultMaxDepth, "[", "]")));
    EXPECT_TRUE(JsonReader::Parse(Nested(JsonReader::DefaultMaxDepth, "{\"a\":", "}")));
    EXPECT_NE(Refusal(Nested(JsonReader::DefaultMaxDepth + 1, "[", "]")).find("deeper than 512"), std::string::npos);
    // Arrays and objects share one count: 257 pairs make 514 levels, though neither kind alone
    // passes 512.
    Refusal(Nested(JsonReader::DefaultMaxDepth / 2 + 1, "[{\"a\":", "}]"));

    // Array, object, array: the empty innermost one still counts as the third level, and one more
    // inside it is refused.
    EXPECT_TRUE(JsonReader::Parse("[{\"a\":[]}]", nullptr, 3));
    Refusal("[{\"a\":[[]]}]", 3);
}

TEST(JsonReader, RefusesAHundredThousandLevelsAtOnce) {
    // Never closed either: the refusal comes at the limit, long before the end of the text.
    for (const std::string& text :
         {std::string(100000, '['), Nested(100000, "[", "]"), Nested(100000, "{\"k\":", "}")}) {
        EXPECT_NE(Refusal(text).find("deeper than 512"), std::string::npos);
    }
}

TEST(JsonReader, AMemberNamedTwiceKeepsItsFirstPlaceAndLastValue) {
    const auto small = JsonReader::Parse(R"({"a":1,"b":2,"a":{"x":3}})");
    ASSERT_TRUE(small);
    EXPECT_EQ(JsonWriter::Write(*small), R"({"a":{"x":3},"b":2})");

    // Wide enough that lookups go through the index.
    std::string text = "{";
    for (int i = 0; i < 100; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // After k0 to k99 this repeats k5 and k99 and adds k100, so 101 members remain, with k5 still
    // at position 5 and k100 last.
    text += "\"k5\":-5,\"k99\":-99,\"k100\":100}";
    const auto wide = JsonReader::Parse(text);
    ASSERT_TRUE(wide);
    ASSERT_EQ(wide->size(), 101u);
    EXPECT_EQ((*wide)["k5"], -5);
    EXPECT_EQ((*wide)["k99"], -99);
    EXPECT_EQ(std::next(wide->begin(), 5).key(), "k5");
    EXPECT_EQ(std::next(wide->begin(), 100).key(), "k100");
}

// The check without a tree takes and refuses what the reader does, and tells the value's type.
TEST(JsonReader, CheckAgreesWithParseWithoutBuildingTheTree) {
    const std::string texts[] = {
        "{}",
        " [1,{\"a\":null}] ",
        "\"x\"",
        "-5",
        "1.5",
        "true",
        "null",
        "",
        "[1,]",
        "1e400",
        "\"\\ud800\"",
        "\"\xFF\"",
        "[1] x",
        Nested(512, "[", "]"),
        Nested(513, "[", "]"),
        Nested(100'000, "{\"a\":", "}"),
    };
    for (const std::string& text : texts) {
        std::string parseError, checkError;
        const auto tree = JsonReader::Parse(text, &parseError);
        const auto kind = JsonReader::Check(text, &checkError);
        // The text is cut to 40 characters because the deepest case would fill the log.
        ASSERT_EQ(kind.has_value(), tree.has_value()) << text.substr(0, 40);
        if (tree) {
            EXPECT_EQ(*kind, tree->type()) << text;
        }
        // Compared for accepted texts as well, where neither call may leave a message that the
        // other doesn't.
        EXPECT_EQ(checkError, parseError) << text.substr(0, 40);
    }
}
