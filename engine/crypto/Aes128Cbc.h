#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// AES with a 128-bit key in cipher-block chaining mode; PKCS#7 completes the last block.
class Aes128Cbc {
public:
    static constexpr std::size_t BlockSize = 16;
    using Key = std::array<std::uint8_t, BlockSize>;

    // The result is 1 to 16 bytes longer than the input; it is empty only if the cipher library fails.
    static std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> plain, const Key& key, const Key& iv);

    // nullopt when the length is not a positive multiple of the block or the block completion is wrong.
    // A wrong key usually gives nullopt, and otherwise garbage bytes.
    static std::optional<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t> cipher, const Key& key,
                                                            const Key& iv);
};
