#pragma once
#include <optional>
#include <string>

#include "engine/time/DateTime.h"

// The saved login that the automatic login signs in with; kept encrypted in the token file.
struct QuorLoginToken {
    // Each write makes the token valid for this long past the server time.
    static constexpr int LifetimeDays = 7;

    std::string id;
    // Empty for a platform sign-in.
    std::string pw;
    std::string logintype;
    DateTime expriedTime;

    // The validity ended before the server time (ServerManager::Instance()->servertime).
    bool CheckExpired() const;

    // A token valid from the server time for LifetimeDays.
    static QuorLoginToken Make(std::string id, std::string pw, std::string logintype);
    // Writes the token file whole, encrypted under QuorServer::cryptKey. False (logged, nothing else) when it
    // could not be written.
    bool Save() const;
    // The token of the token file, or nothing when there is none or it cannot be decrypted and read.
    static std::optional<QuorLoginToken> Load();
    static bool Exists();

    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("pw", pw);
        v("logintype", logintype);
        v("expriedTime", expriedTime);
    }
};
