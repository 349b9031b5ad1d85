/*
 * Keeps one login in an encrypted file. Save turns the token into JSON, encrypts it and writes it;
 * Load undoes these steps in reverse, so both must use the same path and key. Load does not look
 * at the expiry, which is left to CheckExpired.
 */
#include "backend/QuorLoginToken.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "backend/QuorServer.h"
#include "backend/ServerManager.h"
#include "engine/core/Debug.h"
#include "engine/crypto/Crypt.h"
#include "engine/io/AtomicFile.h"
#include "engine/json/Json.h"

bool QuorLoginToken::CheckExpired() const {
    return expriedTime < ServerManager::ServerTime();
}

QuorLoginToken QuorLoginToken::Make(std::string id, std::string pw, std::string logintype) {
    return {std::move(id), std::move(pw), std::move(logintype),
            ServerManager::ServerTime() + TimeSpan::FromDays(LifetimeDays)};
}

bool QuorLoginToken::Save() const {
    if (AtomicFile::Write(QuorServer::quorTokenPath(), Crypt::Encrypt(ToJson(*this), QuorServer::cryptKey)))
        return true;
    Debug::LogWarning("QuorLoginToken: the login token could not be written");
    return false;
}

std::optional<QuorLoginToken> QuorLoginToken::Load() {
    const std::optional<std::string> cipher = AtomicFile::ReadAll(QuorServer::quorTokenPath());
    const std::optional<std::string> text = cipher ? Crypt::Decrypt(*cipher, QuorServer::cryptKey) : std::nullopt;
    QuorLoginToken token;
    // A missing file leaves text empty, so it takes the same way out as unreadable content.
    if (!text || !FromJson(*text, token)) return std::nullopt;
    return token;
}

bool QuorLoginToken::Exists() {
    std::error_code error;
    // The error_code overload reports a failed check as false instead of throwing.
    return std::filesystem::exists(QuorServer::quorTokenPath(), error);
}
