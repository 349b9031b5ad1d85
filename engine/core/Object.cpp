/*
 * Numbers objects and carries out what game objects and components share. Destroy filters out null
 * and repeated calls, then leaves the marking to the type's own MarkDestroyed. ForEachComponent
 * serves FindObjectsOfType for classes without an instance list.
 */
#include "engine/core/Object.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace {
// Nothing here sets it back, so ids keep rising across world resets and sorting by id remains
// sorting by age.
uint64_t nextInstanceId = 1;
}

Object::Object() : instanceId(nextInstanceId++) {}

void Object::Destroy(Object* object) {
    if (!object || object->destroyed) return;
    object->MarkDestroyed();
}

void Object::DontDestroyOnLoad(GameObject& object) {
    if (object.destroyed) return;
    if (object.parentObject) {
        Debug::LogWarning("DontDestroyOnLoad works on root objects only: " + object.name);
        return;
    }
    object.MoveToScene(World::Get().PersistentScene());
}

void Object::ForEachComponent(bool includeInactive, const std::function<void(Component&)>& visit) {
    for (Scene* scene : World::Get().LoadedScenes()) {
        // Visits may create objects; only those present at the start are seen.
        const std::size_t count = scene->objects.size();
        for (std::size_t i = 0; i < count; ++i) {
            GameObject& object = *scene->objects[i];
            if (object.destroyed || (!includeInactive && !object.hierarchyActive)) continue;
            // Fixed for the same reason, and indexing still works if a visit adds a component and
            // the vector reallocates.
            const std::size_t componentCount = object.components.size();
            for (std::size_t c = 0; c < componentCount; ++c) {
                Component& component = *object.components[c];
                if (!component.destroyed) visit(component);
            }
        }
    }
}
