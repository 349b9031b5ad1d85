#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/Aes128Cbc.h"

// The text cipher of the save files, the table cache and the login token: AES-128-CBC with PKCS#7 over the
// UTF-8 bytes of the text, written as standard Base64.
class Crypt {
public:
    static std::string Encrypt(std::string_view text, std::string_view key);

    // nullopt for text that is not strict Base64, a cipher of the wrong length or a bad block completion.
    // The bytes come back as they decrypted; nothing checks that they are valid UTF-8.
    static std::optional<std::string> Decrypt(std::string_view text, std::string_view key);

    // The 16 bytes used as both key and IV: the key text's UTF-8 bytes, cut to 16 or filled up with zero bytes.
    static Aes128Cbc::Key KeyBytes(std::string_view key);
};
