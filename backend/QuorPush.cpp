/*
 * Passes push-service events to the static handlers here without their payloads, and turns the
 * token on or off through Push. No state is kept: each call goes straight to PushTokenService.
 */
#include "backend/QuorPush.h"

#include "engine/core/Debug.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/platform/PushTokenService.h"

namespace {
const char* PermissionName(PushTokenService::AuthorizationStatus status) {
    switch (status) {
        case PushTokenService::AuthorizationStatus::NotDetermined:
            return "NotDetermined";
        case PushTokenService::AuthorizationStatus::Denied:
            return "Denied";
        case PushTokenService::AuthorizationStatus::Authorized:
            return "Authorized";
        case PushTokenService::AuthorizationStatus::Provisional:
            return "Provisional";
    }
    // Reached when the status holds a value outside the four enumerators.
    return "Unknown";
}
}  // namespace

void QuorPush::InitializeFCM() {
    // Both handlers are set before permission is asked, so a token or message that follows the
    // answer finds them.
    PushTokenService::SetTokenReceivedHandler([](const std::string&) { OnTokenReceived(); });
    PushTokenService::SetMessageReceivedHandler([](const PushTokenService::Message&) { OnMessageReceived(); });
    PushTokenService::RequestPermission([](PushTokenService::AuthorizationStatus status) {
        // The status is copied into the posted action, which runs after this handler may have
        // returned.
        MainThreadQueue::Instance().Post(
            [status] { Debug::Log(std::string("push permission: ") + PermissionName(status)); });
    });
}

void QuorPush::OnTokenReceived() {
    Debug::Log("push token received");
}

void QuorPush::OnMessageReceived() {}

void QuorPush::GetToken() {
    PushTokenService::GetToken([](const std::optional<std::string>& token) {
        // Only a failed fetch is handled here; a token that arrives is not used.
        if (!token) Debug::LogWarning("push token could not be fetched");
    });
}

void QuorPush::DeleteToken() {
    PushTokenService::DeleteToken();
}

void QuorPush::Push(bool ison) {
    if (ison) {
        GetToken();
    } else {
        DeleteToken();
    }
}
