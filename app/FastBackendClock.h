#pragma once
#include <functional>
#include <string>

#include "engine/net/HttpClient.h"

// In fast runs the game's clock runs far ahead of the wall clock. Before each server-time request this moves the
// local backend's test clock to the game's, so a refresh never sends the game's clock back.
class FastBackendClock {
public:
    explicit FastBackendClock(std::string backendUrl) : backendUrl(std::move(backendUrl)) {}

    // Installs itself before every server-time request; Uninstall removes it.
    void Install();
    static void Uninstall();

private:
    void BeforeServerTime(std::function<void()> proceed);

    std::string backendUrl;
    HttpClient http;
};
