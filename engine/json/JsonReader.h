#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// Reads JSON text from an untrusted source into an ordered tree.
// Refuses (nullopt, with the reason in *error when given): text that is not one JSON value, comments, invalid
// UTF-8 anywhere, escapes of lone surrogates, numbers beyond the double range and arrays or objects nested
// deeper than maxDepth. Depth is checked while the tree is built, so a hostile text costs no more than
// maxDepth levels of work. A member named twice keeps its first place and its last value.
// Integers that fit 64 bits stay integers (non-negative ones as unsigned); larger ones become doubles.
class JsonReader {
public:
    static constexpr int DefaultMaxDepth = 512;

    static std::optional<nlohmann::ordered_json> Parse(std::string_view text, std::string* error = nullptr,
                                                       int maxDepth = DefaultMaxDepth);
    // The type of the text's value, for a text Parse would take, without building the tree: a large text is
    // checked in the memory of its nesting only. nullopt, with the reason in *error, for a text Parse refuses.
    static std::optional<nlohmann::ordered_json::value_t> Check(std::string_view text, std::string* error = nullptr,
                                                                int maxDepth = DefaultMaxDepth);
};
