#include "backend/QuorLoginToken.h"

#include "backend/ServerManager.h"

bool QuorLoginToken::CheckExpired() const {
    return expriedTime < ServerManager::ServerTime();
}
