/*
 * Keeps only the digits, in order: "Stage 12-3" gives "123".
 */
#include "ui/GameSystem.h"

std::string GameSystem::ExtracNumber(std::string_view str) {
    std::string digits;
    for (char c : str) {
        if (c >= '0' && c <= '9') digits.push_back(c);
    }
    return digits;
}
