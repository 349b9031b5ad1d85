#pragma once
#include <deque>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector3.h"

// One first-in-first-out queue of objects made from one template under one parent. A dry queue makes one new
// object per take; the queue never shrinks. Objects destroyed while they wait are skipped.
class GameObjectPool {
public:
    enum class Made { Inactive, LeftActive };

    GameObjectPool() = default;
    explicit GameObjectPool(Made made) : made(made) {}

    Prefab prefab;
    ObjectRef<GameObject> parent;
    Made made = Made::Inactive;
    std::deque<ObjectRef<GameObject>> queue;

    // A new object into the back of the queue.
    GameObject& MakeOne();
    // The front object, made first when the queue is empty. Neither activated nor placed.
    GameObject& TakeFront();
    // Deactivates object and puts it at the back, unless it already waits there: an object made active returns
    // itself once before it was ever taken, and a second entry would hand it out again while it is shown.
    void Return(GameObject& object);
    int Count() const { return static_cast<int>(queue.size()); }
    // Objects this pool has made in all.
    int MadeCount() const { return madeCount; }

private:
    int madeCount = 0;
};
