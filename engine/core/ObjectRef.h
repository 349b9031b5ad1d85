#pragma once
#include <concepts>
#include <cstddef>
#include <memory>

#include "engine/core/Object.h"

// A weak handle to a scene object or component: empty once the object is destroyed, so nothing holds a pointer
// to an object that is gone.
template <typename T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(T* object) : object(object) {
        if (object) life = static_cast<const Object*>(object)->life;
    }
    ObjectRef(T& object) : ObjectRef(&object) {}
    template <std::derived_from<T> U>
    ObjectRef(const ObjectRef<U>& other) : object(other.object), life(other.life) {}

    T* Get() const { return object && !life.expired() && !object->IsDestroyed() ? object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const ObjectRef& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <typename U>
    friend class ObjectRef;
    T* object = nullptr;
    std::weak_ptr<Object::Life> life;
};
