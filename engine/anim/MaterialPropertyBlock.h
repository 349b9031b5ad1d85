#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Color.h"

// Per-renderer colour overrides by property name ("_Black" tints a skeleton's body), so a flash changes one
// renderer without new material instances.
class MaterialPropertyBlock {
public:
    void SetColor(std::string_view name, Color value) { colors[std::string(name)] = value; }
    std::optional<Color> GetColor(std::string_view name) const {
        auto found = colors.find(std::string(name));
        if (found == colors.end()) return std::nullopt;
        return found->second;
    }
    bool operator==(const MaterialPropertyBlock&) const = default;

private:
    std::map<std::string, Color> colors;
};
