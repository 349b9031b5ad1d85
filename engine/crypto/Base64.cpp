#include "engine/crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace {
// Input pieces small enough for EVP's int lengths; multiples of 3 bytes and of 4 characters keep pieces whole.
constexpr std::size_t EncodeChunk = std::size_t{3} << 26;
constexpr std::size_t DecodeChunk = std::size_t{4} << 26;

// The 6-bit value of an alphabet character, or -1.
int Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Trailing "=" characters, at most two; a third one counts as data and fails the alphabet test.
std::size_t FillCount(std::string_view text) {
    std::size_t fill = 0;
    while (fill < 2 && fill < text.size() && text[text.size() - 1 - fill] == '=') ++fill;
    return fill;
}

bool IsCanonical(std::string_view text) {
    if (text.size() % 4 != 0) return false;
    std::size_t fill = FillCount(text);
    std::size_t data = text.size() - fill;
    for (std::size_t i = 0; i < data; ++i) {
        if (Value(text[i]) < 0) return false;
    }
    if (fill == 0) return true;
    int last = Value(text[data - 1]);
    int spareBits = fill == 2 ? 0x0f : 0x03;
    return (last & spareBits) == 0;
}
}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    std::size_t written = 0;
    for (std::size_t at = 0; at < bytes.size(); at += EncodeChunk) {
        int length = static_cast<int>(std::min(EncodeChunk, bytes.size() - at));
        auto* out = reinterpret_cast<unsigned char*>(text.data() + written);
        written += static_cast<std::size_t>(EVP_EncodeBlock(out, bytes.data() + at, length));
    }
    text.resize(written);
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    if (!IsCanonical(text)) return std::nullopt;
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3);
    std::size_t written = 0;
    for (std::size_t at = 0; at < text.size(); at += DecodeChunk) {
        int length = static_cast<int>(std::min(DecodeChunk, text.size() - at));
        int out =
            EVP_DecodeBlock(bytes.data() + written, reinterpret_cast<const unsigned char*>(text.data() + at), length);
        if (out < 0) return std::nullopt;
        written += static_cast<std::size_t>(out);
    }
    // EVP counts the fill characters as zero bytes.
    bytes.resize(written - FillCount(text));
    return bytes;
}
