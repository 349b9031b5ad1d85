#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The element of a hit: which pooled hit effect shows where a skill strikes.
enum class EffectType : int32_t {
    None = 0,
    Normal = 1,
    Lava = 2,
    Ice = 3,
    Electricity = 4,
    PosionGreen = 5,
    PosionPurple = 6,
    UFO = 7,
};

// A member by its name ("Lava", letter case as written) or by its number ("2"); none for any other text.
std::optional<EffectType> ParseEffectType(std::string_view text);
std::string EffectTypeName(EffectType value);
