#pragma once
#include <string>
#include <string_view>

// Text utilities.
class GameSystem {
public:
    // str with every character that is not a decimal digit removed.
    static std::string ExtracNumber(std::string_view str);
};
