#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Vector2.h"

// The size of each sprite in canvas units, as the art would give it; filled from content data at start.
class SpriteSizes {
public:
    static void Register(const std::string& sprite, Vector2 size);
    static std::optional<Vector2> Find(std::string_view sprite);
    static void Reset();
};
