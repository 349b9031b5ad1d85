#pragma once
#include <cstdint>
#include <string>

// One tip of the top panel ticker; the text is the English translation key.
struct TipText {
    int32_t index = 0;
    std::string text;
};
