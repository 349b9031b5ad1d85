/*
 * Encrypts and decrypts byte buffers through OpenSSL's EVP interface. Both public functions call
 * Run, which makes a context for that one call, feeds it the input in pieces and lets the final
 * step add or check the block completion. They report failure differently: Encrypt logs an error
 * and returns an empty vector, while Decrypt returns nullopt without logging.
 */
#include "engine/crypto/Aes128Cbc.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "engine/core/Debug.h"

namespace {
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// EVP takes int lengths, so long inputs go through in pieces.
constexpr std::size_t Chunk = std::size_t{1} << 30;

bool Run(bool encrypt, std::span<const std::uint8_t> input, const Aes128Cbc::Key& key, const Aes128Cbc::Key& iv,
         std::vector<std::uint8_t>& output) {
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) return false;
    if (EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        return false;
    }
    // The spare block holds the completion: 32 bytes of plain text become 48, since a full last
    // block is followed by 16 more bytes.
    output.resize(input.size() + Aes128Cbc::BlockSize);
    std::size_t written = 0;
    for (std::size_t at = 0; at < input.size(); at += Chunk) {
        int length = static_cast<int>(std::min(Chunk, input.size() - at));
        int out = 0;
        if (EVP_CipherUpdate(context.get(), output.data() + written, &out, input.data() + at, length) != 1) {
            return false;
        }
        // The count comes from out, not length: decryption holds a full last block back until the
        // final call has checked its completion.
        written += static_cast<std::size_t>(out);
    }
    int out = 0;
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &out) != 1) return false;
    output.resize(written + static_cast<std::size_t>(out));
    return true;
}
}  // namespace

std::vector<std::uint8_t> Aes128Cbc::Encrypt(std::span<const std::uint8_t> plain, const Key& key, const Key& iv) {
    std::vector<std::uint8_t> cipher;
    if (!Run(true, plain, key, iv, cipher)) {
        ERR_clear_error();
        Debug::LogError("Aes128Cbc: encryption failed");
        return {};
    }
    return cipher;
}

std::optional<std::vector<std::uint8_t>> Aes128Cbc::Decrypt(std::span<const std::uint8_t> cipher, const Key& key,
                                                            const Key& iv) {
    // Completion makes even an empty text 16 bytes long, so empty input cannot be a cipher text.
    if (cipher.empty() || cipher.size() % BlockSize != 0) return std::nullopt;
    std::vector<std::uint8_t> plain;
    if (!Run(false, cipher, key, iv, plain)) {
        // A bad block completion leaves a reason in the thread's error queue; nobody else should see it.
        ERR_clear_error();
        return std::nullopt;
    }
    return plain;
}
