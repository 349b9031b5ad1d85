#pragma once
#include <vector>

#include "engine/core/GameObject.h"

// Every live component of type T on object and below it, depth first, inactive objects included.
template <typename T>
std::vector<T*> ComponentsInChildren(const GameObject& object) {
    std::vector<T*> found = object.GetComponents<T>();
    for (const GameObject* child : object.children()) {
        const std::vector<T*> below = ComponentsInChildren<T>(*child);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}
