#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "backend/FederationType.h"
#include "backend/QuorLoginToken.h"
#include "backend/QuorServer.h"
#include "engine/core/Debug.h"
#include "engine/crypto/Crypt.h"
#include "engine/io/DataPath.h"
#include "fuzz/RecordRoundTrip.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Debug::SetConsole(false);
    char folder[] = "/dev/shm/login_token_fuzz.XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    DataPath::Set(folder);
    QuorServer::cryptKey = "server-state-key";
    return 0;
}

// The input is the token's JSON text; it goes into the token file encrypted, as the game writes it, and the
// automatic login's reader takes it from there.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::ofstream(QuorServer::quorTokenPath(), std::ios::binary | std::ios::trunc)
        << Crypt::Encrypt(text, QuorServer::cryptKey);
    const std::optional<QuorLoginToken> token = QuorLoginToken::Load();
    if (!token) return 0;
    ExpectRoundTrip(*token);
    token->CheckExpired();
    FederationConvert(token->logintype);
    return 0;
}
