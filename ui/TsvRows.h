#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Rows of a small data table under content/: cells separated by TAB, one row per line. Empty lines and lines
// starting with '#' are skipped; a trailing carriage return is dropped.
class TsvRows {
public:
    struct Row {
        // From 1, for messages that point at the line.
        int line = 0;
        std::vector<std::string> cells;
    };

    static std::vector<Row> Parse(std::string_view text);
    // The rows of a built-in resource; nullopt (and an error in the log) when it is missing.
    static std::optional<std::vector<Row>> Load(const std::string& resourceName);
};
