#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

// Scene singleton base: class Foo : public Singletone<Foo>. The last created Foo becomes the instance; when that
// one is destroyed, inst finds the latest created Foo left on an active object, or returns nullptr.
template <typename T>
class Singletone : public Behaviour {
public:
    static T* inst() {
        if (T* cached = _inst.Get()) return cached;
        std::vector<T*> found = Object::FindObjectsOfType<T>();
        _inst = found.empty() ? nullptr : found.back();
        return _inst.Get();
    }

protected:
    void OnAttach() final { _inst = ObjectRef<T>(static_cast<T*>(this)); }

private:
    static inline ObjectRef<T> _inst;
};
