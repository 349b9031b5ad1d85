#pragma once
#include <cstdint>
#include <string>

// One row of the translation table: a text in each language the game speaks, under its index. The English text is
// also the key the code and the screens use.
struct TranslateData {
    int32_t index = 0;
    std::string korean;
    std::string english;
    // Traditional Chinese.
    std::string taiwan;
    // Empty when the row has no Indonesian cell.
    std::string indonesia;

    bool operator==(const TranslateData&) const = default;
};
