#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The friends' client's way to the local backend: form posts as the game sends them, with the game's package id
// and the caller's session token.
class BackendLink {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    // url: "http://HOST:PORT".
    BackendLink(const std::string& url, std::string validId);

    // The reply's JSON; nullopt, with why in error, when no answer came, the status was not 200 or the body is no
    // JSON.
    std::optional<nlohmann::json> Post(const std::string& path, Fields fields, const std::string& session,
                                       std::string& error) const;
    // The backend's date ("1/02/2027"), which turns with its day; nullopt, with why in error, without one.
    std::optional<std::string> Day(std::string& error) const;

private:
    std::string url;
    std::string validId;
};
