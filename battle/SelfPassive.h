#pragma once
#include <cstdint>

// The party's own passive effects that show an animation on the party; the value indexes
// PlayerFrame::passiveEffectList.
enum class SelfPassive : int32_t { None = 0, Reflex = 1, ResetSkill = 2 };
