#pragma once
#include <functional>
#include <optional>
#include <string>

// The logged-in player's user id as the backend client knows it; none before login or without a source.
class CurrentUserId {
public:
    using Source = std::function<std::optional<std::string>()>;

    static std::optional<std::string> Get();
    // An empty source means there is no user.
    static void SetSource(Source source);
};
