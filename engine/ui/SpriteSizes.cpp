/*
 * Holds one process-wide table of sprite sizes, where registering a name again replaces its size.
 */
#include "engine/ui/SpriteSizes.h"

#include <map>

namespace {
// Built on first use, so it exists whenever it is called; std::less<> lets Find search by
// string_view without making a string.
std::map<std::string, Vector2, std::less<>>& Sizes() {
    static std::map<std::string, Vector2, std::less<>> sizes;
    return sizes;
}
}  // namespace

void SpriteSizes::Register(const std::string& sprite, Vector2 size) {
    Sizes()[sprite] = size;
}

std::optional<Vector2> SpriteSizes::Find(std::string_view sprite) {
    const auto found = Sizes().find(sprite);
    if (found == Sizes().end()) return std::nullopt;
    return found->second;
}

void SpriteSizes::Reset() {
    Sizes().clear();
}
