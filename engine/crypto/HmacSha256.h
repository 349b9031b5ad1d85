#pragma once
#include <string>
#include <string_view>

// HMAC-SHA256 on OpenSSL, as lowercase hex.
class HmacSha256 {
public:
    static std::string Hex(std::string_view key, std::string_view message);
};
