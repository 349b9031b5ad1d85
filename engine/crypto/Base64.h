#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Standard Base64 (RFC 4648 alphabet, "=" fill, no line breaks).
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);

    // Strict: the length is a multiple of 4, every character is of the alphabet, "=" fills only the end
    // (at most two), and the bits the fill leaves over are zero. Anything else, whitespace included, is refused.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};
