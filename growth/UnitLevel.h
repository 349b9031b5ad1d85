#pragma once
#include <cstdint>

// The level-up rule of puppies, mates and equipment: a level costs level + 2 copies, up to level 100.
namespace UnitLevel {
constexpr int MaxLevel = 100;

constexpr bool CanLevelUp(int level, int copies) {
    return level < MaxLevel && copies >= level + 2;
}

// Pays one level's copies and raises the level; the caller checked CanLevelUp.
constexpr void Raise(int32_t& level, int32_t& copies) {
    copies -= level + 2;
    level += 1;
}
}  // namespace UnitLevel
