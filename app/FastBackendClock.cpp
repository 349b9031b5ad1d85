/*
 * Puts a clock-setting post in front of each server-time request: ServerManager hands the request
 * over as a callback, and it is released once the post is answered. The installed hook captures
 * this object, so Uninstall must run before the object goes.
 */
#include "app/FastBackendClock.h"

#include <cstdlib>

#include "backend/ServerManager.h"
#include "engine/core/Debug.h"

FastBackendClock::FastBackendClock(std::string backendUrl) : backendUrl(std::move(backendUrl)) {
    if (const char* key = std::getenv(TestHookKeyVariable); key && *key) headers = {{TestHookHeader, key}};
}

void FastBackendClock::Install() {
    ServerManager::beforeServerTimeRequest = [this](ServerManager::Action proceed) {
        BeforeServerTime(std::move(proceed));
    };
}

void FastBackendClock::Uninstall() {
    ServerManager::beforeServerTimeRequest = nullptr;
}

void FastBackendClock::BeforeServerTime(std::function<void()> proceed) {
    const DateTime game = ServerManager::ServerTime();
    // Before the first reply the game has no clock of its own yet.
    if (game.Ticks() == 0) {
        proceed();
        return;
    }
    http.PostForm(
        backendUrl + "/test/clock", {{"time", std::to_string(game.Ticks())}},
        [proceed](const HttpResponse& response) {
            if (!response.IsSuccess()) Debug::LogWarning("FastBackendClock: the backend's clock did not move");
            // Released on failure too, since otherwise the held server-time request would never go
            // out.
            proceed();
        },
        HttpClient::DefaultTimeoutSeconds, headers);
}
