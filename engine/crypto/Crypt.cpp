/*
 * Chains two layers for text: Encrypt runs AES and then Base64, and Decrypt undoes them in
 * reverse, giving nullopt at the first layer that refuses.
 */
#include "engine/crypto/Crypt.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "engine/crypto/Base64.h"

namespace {
// Only a view: the text must outlive the span.
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
}  // namespace

Aes128Cbc::Key Crypt::KeyBytes(std::string_view key) {
    // The braces zero the array, so "abc" gives its 3 bytes and 13 zeros.
    Aes128Cbc::Key bytes{};
    std::copy_n(Bytes(key).begin(), std::min(key.size(), bytes.size()), bytes.begin());
    return bytes;
}

std::string Crypt::Encrypt(std::string_view text, std::string_view key) {
    Aes128Cbc::Key keyBytes = KeyBytes(key);
    return Base64::Encode(Aes128Cbc::Encrypt(Bytes(text), keyBytes, keyBytes));
}

std::optional<std::string> Crypt::Decrypt(std::string_view text, std::string_view key) {
    std::optional<std::vector<std::uint8_t>> cipher = Base64::Decode(text);
    if (!cipher) return std::nullopt;
    Aes128Cbc::Key keyBytes = KeyBytes(key);
    std::optional<std::vector<std::uint8_t>> plain = Aes128Cbc::Decrypt(*cipher, keyBytes, keyBytes);
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
}
