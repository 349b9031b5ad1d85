#pragma once
#include <cstddef>
#include <limits>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.h"

// dynamic_cast from a component to T, remembering per concrete type whether the cast succeeds and where T sits in
// it: after a class's first cast its casts are a table lookup, without walking the class's bases (and comparing
// their names) each time. The offset of T in an object of one concrete class is the same in every such object.
template <typename T>
T* ComponentCast(Component* component) {
    constexpr std::ptrdiff_t NotCastable = std::numeric_limits<std::ptrdiff_t>::min();
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    const std::type_info* type = &typeid(*component);
    auto [entry, fresh] = offsets.try_emplace(type, NotCastable);
    if (fresh) {
        T* cast = dynamic_cast<T*>(component);
        if (cast) entry->second = reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component);
        return cast;
    }
    if (entry->second == NotCastable) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + entry->second);
}

template <typename T>
const T* ComponentCast(const Component* component) {
    return ComponentCast<T>(const_cast<Component*>(component));
}
