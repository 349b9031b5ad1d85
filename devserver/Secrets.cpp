/*
 * Turns OpenSSL's random bytes and SHA-256 digests into text ids, keys, salts and hashes. The
 * random makers draw through one helper and the hashes go through another; both abort the process
 * when OpenSSL fails, so callers have no error to handle. Binary values leave as lower-case hex,
 * and a salt is turned back into bytes before it is hashed.
 */
#include "devserver/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {
std::vector<uint8_t> RandomBytes(size_t count) {
    std::vector<uint8_t> bytes(count);
    // A server without a working random source must not hand out guessable ids.
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) std::abort();
    return bytes;
}

// High half first: the byte 0x4F becomes "4f", so the text is twice as long as the input.
std::string Hex(const uint8_t* bytes, size_t count) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 0xF]);
    }
    return text;
}

// The inverse of Hex, for text made of hex digits only. OR with 0x20 folds letters to lower case,
// so "4F" and "4f" both give 4 * 16 + 15 = 79. An odd last digit is dropped.
std::vector<uint8_t> FromHex(const std::string& text) {
    std::vector<uint8_t> bytes;
    auto value = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    for (size_t i = 0; i + 1 < text.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(value(text[i]) * 16 + value(text[i + 1])));
    return bytes;
}

// SHA-256 of the prefix's bytes followed by the text, as hex digits.
std::string Digest(const uint8_t* prefix, size_t prefixLength, const std::string& text) {
    // The buffer fits the largest digest OpenSSL has; length says how much was filled, 32 bytes
    // for SHA-256.
    std::array<uint8_t, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    const bool ok = context && EVP_DigestInit_ex(context, EVP_sha256(), nullptr) == 1 &&
                    EVP_DigestUpdate(context, prefix, prefixLength) == 1 &&
                    EVP_DigestUpdate(context, text.data(), text.size()) == 1 &&
                    EVP_DigestFinal_ex(context, digest.data(), &length) == 1;
    // Runs on failure too, and accepts the null of a failed allocation.
    EVP_MD_CTX_free(context);
    if (!ok) std::abort();
    return Hex(digest.data(), length);
}
}  // namespace

std::string Secrets::NewUuid() {
    std::vector<uint8_t> b = RandomBytes(16);
    // The top half of byte 6 is the version, so 0xA7 becomes 0x47. The next line sets the top two
    // bits of byte 8 to binary 10, so 0xFF becomes 0xBF.
    b[6] = static_cast<uint8_t>((b[6] & 0x0F) | 0x40);
    b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);
    const std::string hex = Hex(b.data(), b.size());
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20);
}

std::string Secrets::NewKey(size_t length) {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // Less the closing null this is 62. 256 % 62 is 8, so bytes 248 to 255 are skipped below and
    // each character keeps exactly four byte values.
    constexpr unsigned alphabetSize = sizeof(alphabet) - 1;
    std::string key;
    // Skipped bytes can leave the key short, so whole rounds are drawn until it is full; the last
    // round may bring more bytes than are still needed.
    while (key.size() < length) {
        for (uint8_t b : RandomBytes(length)) {
            // Bytes above the last whole multiple of the alphabet would favour its first letters.
            if (b >= 256 - 256 % alphabetSize) continue;
            if (key.size() < length) key.push_back(alphabet[b % alphabetSize]);
        }
    }
    return key;
}

std::string Secrets::NewSalt() {
    const std::vector<uint8_t> bytes = RandomBytes(16);
    return Hex(bytes.data(), bytes.size());
}

std::string Secrets::HashPassword(const std::string& salt, const std::string& password) {
    // The salt's 16 bytes are hashed, not its 32 digits; changing that would stop stored hashes
    // from matching.
    const std::vector<uint8_t> saltBytes = FromHex(salt);
    return Digest(saltBytes.data(), saltBytes.size(), password);
}

bool Secrets::PasswordMatches(const std::string& salt, const std::string& password, const std::string& hash) {
    return SameText(HashPassword(salt, password), hash);
}

std::string Secrets::NewToken() {
    const std::vector<uint8_t> bytes = RandomBytes(32);
    return Hex(bytes.data(), bytes.size());
}

std::string Secrets::Sha256(const std::string& text) {
    return Digest(nullptr, 0, text);
}

// The lengths must agree first, because CRYPTO_memcmp reads the same count from both texts.
bool Secrets::SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}
