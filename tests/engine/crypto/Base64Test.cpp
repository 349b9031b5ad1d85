#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/crypto/Base64.h"

namespace {
std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}
}  // namespace

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    struct Case {
        std::string plain, encoded;
    };
    const Case cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe\xfd", "//79"},
        {std::string("\0>?", 3), "AD4/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Base64::Encode(Bytes(c.plain)), c.encoded) << c.encoded;
        EXPECT_EQ(Base64::Decode(c.encoded), Bytes(c.plain)) << c.encoded;
    }
}

TEST(Base64, EveryByteValueSurvivesARoundTrip) {
    std::vector<std::uint8_t> all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(i));
    for (std::size_t length = 0; length <= all.size(); length += 37) {
        std::vector<std::uint8_t> part(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_EQ(Base64::Decode(Base64::Encode(part)), part) << length;
    }
}

TEST(Base64, RefusesAnythingButCanonicalText) {
    const std::string refused[] = {
        "Zg",           // length not a multiple of 4
        "Zg=",          // fill short
        "Z===",         // three fill characters
        "====",         // nothing but fill
        "Zh==",         // the bits left over by "==" are not zero
        "Zm9=",         // the bits left over by "=" are not zero
        "Zg==Zm9v",     // fill in the middle
        "=Zm9",         // fill at the start
        "Zm9v\n",       // line break
        "Zm 9v",        // space inside
        " Zm9v",        // leading space
        "Zm9-",         // URL-safe alphabet
        "Zm9_",         // URL-safe alphabet
        "Zm9\xc3\xa9",  // non-ASCII
        std::string("Zm9\0", 4),
    };
    for (const std::string& text : refused) EXPECT_EQ(Base64::Decode(text), std::nullopt) << text;
}
