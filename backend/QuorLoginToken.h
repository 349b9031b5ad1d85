#pragma once
#include <string>

#include "engine/time/DateTime.h"

// The saved login that the automatic login signs in with; kept encrypted in the token file.
struct QuorLoginToken {
    std::string id;
    // Empty for a platform sign-in.
    std::string pw;
    std::string logintype;
    DateTime expriedTime;

    // The validity ended before the server time (ServerManager::Instance()->servertime).
    bool CheckExpired() const;

    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("pw", pw);
        v("logintype", logintype);
        v("expriedTime", expriedTime);
    }
};
