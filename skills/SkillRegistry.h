#pragma once
#include <array>
#include <cstddef>

#include "engine/core/GameObject.h"

class Skills;

// The skill classes in the order of the skill table's rows: row i is cast by the class of entry i. A family of
// skills takes part by filling the Make of its rows; a row without one is an empty slot of the registry.
struct SkillClassRow {
    const char* className;
    Skills& (*Make)(GameObject& object);
};

inline constexpr std::size_t SkillClassCount = 30;

const std::array<SkillClassRow, SkillClassCount>& SkillClassRows();

template <typename T>
Skills& MakeSkill(GameObject& object) {
    return object.AddComponent<T>();
}
