/*
 * Maps effect members to text and back through one name table whose index is the member's numeric
 * value.
 */
#include "data/EffectType.h"

#include <array>

#include "engine/text/Invariant.h"

namespace {
// Order must follow the enum's values 0 to 7, and each spelling is matched exactly as written.
constexpr std::array<const char*, 8> Names = {
    "None", "Normal", "Lava", "Ice", "Electricity", "PosionGreen", "PosionPurple", "UFO",
};
}  // namespace

std::optional<EffectType> ParseEffectType(std::string_view text) {
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (text == Names[i]) return static_cast<EffectType>(i);
    }
    const std::optional<int> number = Invariant::ParseInt(text);
    if (number && *number >= 0 && static_cast<std::size_t>(*number) < Names.size())
        return static_cast<EffectType>(*number);
    return std::nullopt;
}

std::string EffectTypeName(EffectType value) {
    const auto raw = static_cast<int32_t>(value);
    if (raw >= 0 && static_cast<std::size_t>(raw) < Names.size()) return Names[static_cast<std::size_t>(raw)];
    // An unnamed value such as 9 gives "9", which ParseEffectType rejects.
    return std::to_string(raw);
}
