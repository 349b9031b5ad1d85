#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <string>

#include "engine/crypto/Crypt.h"

namespace {
const std::string shortKey = "puppy";
const std::string exactKey = "0123456789abcdef";
const std::string longKey = "/home/player/.local/share/puppyidle";
const std::string koreanKey = "강아지키보드";  // 18 bytes: the cut falls inside the sixth letter

std::string Sha256Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}
}  // namespace

TEST(Crypt, KeyTextBecomesSixteenBytes) {
    struct Case {
        std::string key, bytes;
    };
    const Case cases[] = {
        {"", std::string(16, '\0')},   {shortKey, "puppy" + std::string(11, '\0')}, {exactKey, exactKey},
        {longKey, "/home/player/.lo"}, {koreanKey, koreanKey.substr(0, 16)},
    };
    for (const Case& c : cases) {
        Aes128Cbc::Key key = Crypt::KeyBytes(c.key);
        EXPECT_EQ(std::string(key.begin(), key.end()), c.bytes) << c.key;
    }
}

// Expected texts from: openssl enc -aes-128-cbc -K <key bytes> -iv <key bytes> | base64 -w0
TEST(Crypt, MatchesTheCommandLineCipher) {
    struct Case {
        std::string key, text, cipher;
    };
    const Case cases[] = {
        {shortKey, "", "CeNvfsXUNq6BGX353d9jJg=="},
        {shortKey, "Puppies fight!!", "ZhsWksdr62YZl1FoOMHwTQ=="},
        {shortKey, "sixteen byte txt", "IrjGaFbpLb/JekV2Ln2GmQ24r8UB2QwGM3jyleij7cM="},
        {shortKey, "seventeen bytes!!", "VTrRaC9RJOwtHZpPzPffI6vastxGuv7W/GG6P6YdPFk="},
        {"", "Puppies fight!!", "YlNvn51r8B8kAjpl9xTQ6w=="},
        {exactKey, "sixteen byte txt", "n+h1O9hpq9+eHIlF5Y98jTMejk3+sY7SBWGUypL6v9c="},
        {exactKey, "seventeen bytes!!", "WgYzzG5NiSCO3YshMaDvoEPXO1JNWzjsaCVVDFKOknY="},
        {longKey, "", "yCOpEdMEpphebVEqbfMBDQ=="},
        {longKey, "Puppies fight!!", "eMyqMeJTGTDK3g8tZSPWLw=="},
        {"/home/player/.loc", "Puppies fight!!", "eMyqMeJTGTDK3g8tZSPWLw=="},
        {longKey, "seventeen bytes!!", "R6GC0bxLmSxtBghxkeNBx8uB+w5Ybtn05PlqOQA82rw="},
        {koreanKey, "{\"nickname\":\"뽀삐\"}", "G5DiR0l9JX/QGlh19mzzTNQCWY4Q3CXt0k1o20cWd7I="},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Crypt::Encrypt(c.text, c.key), c.cipher) << c.key << " / " << c.text;
        EXPECT_EQ(Crypt::Decrypt(c.cipher, c.key), c.text) << c.key << " / " << c.text;
    }
}

// The command-line cipher of the same megabyte is 1398124 characters of Base64 with this SHA-256.
TEST(Crypt, MatchesTheCommandLineCipherForAMegabyte) {
    std::string text;
    while (text.size() < 1048576) text += "abcdefghijklmnopqrstuvwxyz";
    text.resize(1048576);
    std::string cipher = Crypt::Encrypt(text, longKey);
    EXPECT_EQ(cipher.size(), 1398124u);
    EXPECT_EQ(cipher.substr(0, 24), "xBrH6SncM1UeffzHnWX4F8xD");
    EXPECT_EQ(Sha256Hex(cipher), "64ecebf7260239880e347cf82744bb596633dd82729ee17d4159c10dd4923909");
    EXPECT_EQ(Crypt::Decrypt(cipher, longKey), text);
}

TEST(Crypt, DecryptRefusesBrokenCipherText) {
    const std::string refused[] = {
        "",                                                  // no block at all
        "QUJD",                                              // three bytes: not a whole block
        "CeNvfsXUNq6BGX353d9jJg=",                           // fill short
        "CeNvfsXUNq6BGX353d9jJg==\n",                        // trailing line break
        "CeNvfsXU Nq6BGX353d9jJg==",                         // space inside
        "CeNvfsXUNq6BGX353d9jJh==",                          // spare bits set
        "CeNvfsXUNq6BGX353d9jJg==CeNvfsXUNq6BGX353d9jJg==",  // fill in the middle
        "IrjGaFbpLb/JekV2Ln2GmQ==",  // the first block of a longer text: its completion is wrong
    };
    for (const std::string& text : refused) EXPECT_EQ(Crypt::Decrypt(text, shortKey), std::nullopt) << text;
}

// A wrong key mostly fails the block completion; the rare one that passes gives other bytes, never a crash.
TEST(Crypt, WrongKeyNeverGivesTheText) {
    const std::string text = "{\"version\":12,\"gold\":\"1e300\"}";
    const std::string cipher = Crypt::Encrypt(text, longKey);
    int refused = 0;
    for (int i = 0; i < 300; ++i) {
        std::optional<std::string> plain = Crypt::Decrypt(cipher, "wrong" + std::to_string(i));
        if (!plain) {
            ++refused;
            continue;
        }
        EXPECT_NE(*plain, text);
    }
    EXPECT_GT(refused, 280);
}
