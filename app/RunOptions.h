#pragma once
#include <optional>
#include <string>
#include <vector>

// What the game's command line asks for.
struct RunOptions {
    bool headless = true;
    std::string dataDir;
    // Unscaled game time from launch after which the run stops; none runs until the game quits.
    std::optional<double> seconds;
    bool fast = false;
    // The local backend (scripts/play starts it): the game's backend and table addresses point at it, and fast
    // runs move its test clock along with the game's.
    std::string backendUrl;

    // nullopt with the reason in *error for an unknown option or a bad value.
    static std::optional<RunOptions> Parse(const std::vector<std::string>& args, std::string* error);
    static const char* Usage();
};
