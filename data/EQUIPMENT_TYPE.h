#pragma once
#include <cstdint>

// Kind of an equipment item or of an equipment slot; NONE marks an empty one.
enum class EQUIPMENT_TYPE : int32_t { NONE = -1, WEAPON = 0, ARMOR = 1, ACCESSORY = 2 };
