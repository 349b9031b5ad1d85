#pragma once
#include <optional>
#include <string_view>

#include "engine/anim/MaterialPropertyBlock.h"
#include "engine/core/Component.h"

// What draws a skeleton: how many materials it has, its sorting order and the property block applied to it.
// Nothing is drawn; the values are kept for the renderer and for tests.
class MeshRenderer final : public Component {
public:
    int materialCount = 2;
    int sortingOrder = 0;

    // Copies block into the renderer, as applying it does.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { applied = block; }
    // The block as last applied; empty before the first.
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = applied; }
    std::optional<Color> AppliedColor(std::string_view name) const { return applied.GetColor(name); }

private:
    MaterialPropertyBlock applied;
};
