#pragma once
#include <functional>
#include <string>

#include "engine/net/HttpClient.h"

// In fast runs the game's clock runs far ahead of the wall clock. Before each server-time request this moves the
// local backend's test clock to the game's, so a refresh never sends the game's clock back. The backend answers
// its test hooks only to the key of the environment variable TestHookKeyVariable, which this sends.
class FastBackendClock {
public:
    static constexpr const char* TestHookKeyVariable = "DEVSERVER_TEST_HOOK_KEY";
    static constexpr const char* TestHookHeader = "X-Test-Hook-Key";

    explicit FastBackendClock(std::string backendUrl);

    // Installs itself before every server-time request; Uninstall removes it.
    void Install();
    static void Uninstall();

private:
    void BeforeServerTime(std::function<void()> proceed);

    std::string backendUrl;
    HttpClient::Headers headers;
    HttpClient http;
};
