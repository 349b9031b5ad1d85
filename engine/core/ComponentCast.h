#pragma once
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.h"

// dynamic_cast from a component to T, remembering per concrete type whether the cast can succeed: a lookup finds
// its few matches among many components without walking every other class's bases.
template <typename T>
T* ComponentCast(Component* component) {
    thread_local std::unordered_map<const std::type_info*, bool> castable;
    const std::type_info* type = &typeid(*component);
    auto [entry, fresh] = castable.try_emplace(type, false);
    if (fresh) {
        T* cast = dynamic_cast<T*>(component);
        entry->second = cast != nullptr;
        return cast;
    }
    return entry->second ? dynamic_cast<T*>(component) : nullptr;
}
