#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/Crypt.h"

namespace {
// A data folder's path, the kind of key text the save files are encrypted with.
constexpr std::string_view Key = "/home/player/.local/share/puppyidle";
}  // namespace

// Text that decrypts is exactly the cipher of what it decrypted to (strict Base64 and padding leave one form),
// and any bytes come back through an encryption.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const std::optional<std::string> plain = Crypt::Decrypt(text, Key)) {
        if (Crypt::Encrypt(*plain, Key) != text) __builtin_trap();
    }
    const std::optional<std::string> back = Crypt::Decrypt(Crypt::Encrypt(text, Key), Key);
    if (!back || *back != text) __builtin_trap();
    return 0;
}
