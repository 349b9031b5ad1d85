/*
 * Looks layers up in one fixed table, scanned from the front in both directions, by name or by
 * number. MaskOf sends each name through NameToLayer and must drop the -1 of an unknown name
 * before shifting by it.
 */
#include "engine/physics/LayerMask.h"

#include <array>
#include <utility>

#include "engine/core/Debug.h"

namespace {
constexpr std::array<std::pair<int, std::string_view>, 6> Names{{
    {0, "Default"},
    {8, "Player"},
    {9, "Monster"},
    {10, "Boss"},
    {11, "PvpRivalTarget"},
    {12, "Digging"},
}};
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    for (const auto& [layer, layerName] : Names) {
        if (layerName == name) return layer;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    for (const auto& [number, layerName] : Names) {
        if (number == layer) return std::string(layerName);
    }
    return {};
}

int LayerMask::MaskOf(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (const std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Debug::LogWarning("LayerMask: no layer is named \"" + std::string(name) + "\"");
            continue;
        }
        // "Player" and "Monster" give 256 | 512 = 768; naming a layer twice changes nothing.
        mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}
