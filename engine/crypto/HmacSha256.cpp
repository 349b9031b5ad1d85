/*
 * Gets the digest from OpenSSL's one-shot HMAC call and spells it out in hex, so the 32 bytes of
 * SHA-256 become 64 characters.
 */
#include "engine/crypto/HmacSha256.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

std::string HmacSha256::Hex(std::string_view key, std::string_view message) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
         message.size(), digest, &length);
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // The high four bits go first: 0x3f is written "3f".
        hex += Digits[digest[i] >> 4];
        hex += Digits[digest[i] & 0xF];
    }
    return hex;
}
