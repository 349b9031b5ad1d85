/*
 * Checks AES-128 in CBC mode against a known example, then the completion bytes that fill the last
 * block. Encrypt appends 1 to 16 bytes, each holding their count, and Decrypt verifies and strips
 * them. It returns nullopt for a bad length or a bad completion.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/crypto/Aes128Cbc.h"

namespace {
// Reads two digits per byte and drops an odd last digit; std::stoi throws where a pair does not
// start with a hex digit.
std::vector<std::uint8_t> FromHex(const std::string& hex) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

// Takes at most 32 digits, as the copy does not check the key's size. A shorter text leaves the
// rest zero.
Aes128Cbc::Key KeyFromHex(const std::string& hex) {
    Aes128Cbc::Key key{};
    std::vector<std::uint8_t> bytes = FromHex(hex);
    std::copy(bytes.begin(), bytes.end(), key.begin());
    return key;
}

const Aes128Cbc::Key key = KeyFromHex("2b7e151628aed2a6abf7158809cf4f3c");
const Aes128Cbc::Key iv = KeyFromHex("000102030405060708090a0b0c0d0e0f");
}  // namespace

// The four CBC blocks of the published AES-128 example, then one block of completion.
TEST(Aes128Cbc, MatchesThePublishedCbcExample) {
    std::vector<std::uint8_t> plain = FromHex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    std::vector<std::uint8_t> cipher = FromHex(
        "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
        "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"
        "8cb82807230e1321d3fae00d18cc2012");
    EXPECT_EQ(Aes128Cbc::Encrypt(plain, key, iv), cipher);
    EXPECT_EQ(Aes128Cbc::Decrypt(cipher, key, iv), plain);
}

TEST(Aes128Cbc, CompletionAddsOneToSixteenBytes) {
    for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u}) {
        std::vector<std::uint8_t> plain(length, 0x5a);
        std::vector<std::uint8_t> cipher = Aes128Cbc::Encrypt(plain, key, iv);
        // A full last block still gets a completion block: 15 bytes give 16, but 16 give 32.
        EXPECT_EQ(cipher.size(), (length / 16 + 1) * 16) << length;
        EXPECT_EQ(Aes128Cbc::Decrypt(cipher, key, iv), plain) << length;
    }
}

TEST(Aes128Cbc, RefusesCipherOfTheWrongLength) {
    // 20 bytes encrypt to 32, so even the longest cut of 31 stays inside the cipher.
    std::vector<std::uint8_t> cipher = Aes128Cbc::Encrypt(std::vector<std::uint8_t>(20, 1), key, iv);
    for (std::size_t length : {0u, 1u, 15u, 17u, 31u}) {
        std::vector<std::uint8_t> cut(cipher.begin(), cipher.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_EQ(Aes128Cbc::Decrypt(cut, key, iv), std::nullopt) << length;
    }
}

// The first cipher block of a longer text decrypts to that text's first block, so its last bytes act as the
// completion: that makes every completion checkable without a hand-made cipher.
TEST(Aes128Cbc, ChecksTheWholeBlockCompletion) {
    struct Case {
        std::string lastBytes;
        bool valid;
    };
    // The last byte gives the count, and that many bytes must all equal it. Counts of 0 and 17 are
    // out of range; 05 05 05 04 05 fails on its fourth byte.
    const Case cases[] = {
        {"\x01", true},
        {"\x03\x03\x03", true},
        {std::string(16, '\x10'), true},
        {std::string(1, '\0'), false},
        {"\x11", false},
        {"\x05\x05\x05\x04\x05", false},
        {"\x03\x02\x03", false},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> block(16, 'a');
        std::copy(c.lastBytes.begin(), c.lastBytes.end(),
                  block.end() - static_cast<std::ptrdiff_t>(c.lastBytes.size()));
        std::vector<std::uint8_t> cipher = Aes128Cbc::Encrypt(block, key, iv);
        // Encrypting 16 bytes gives two blocks. Dropping the second, which holds the real
        // completion, leaves the chosen bytes at the end.
        cipher.resize(16);
        std::optional<std::vector<std::uint8_t>> plain = Aes128Cbc::Decrypt(cipher, key, iv);
        // Stops here on a mismatch, so the dereference below never meets an empty optional.
        ASSERT_EQ(plain.has_value(), c.valid) << testing::PrintToString(c.lastBytes);
        if (c.valid) {
            // The last byte is the number to strip: 03 leaves 13 bytes, and 16 leaves none.
            EXPECT_EQ(*plain, std::vector<std::uint8_t>(block.begin(), block.end() - block.back()));
        }
    }
}
