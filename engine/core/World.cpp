/*
 * Owns the scenes and runs the frame's passes over the registered behaviours. Each behaviour
 * stores its index in the lists it is on, and removal leaves a null there, so a pass under way
 * keeps its positions until CompactBehaviours closes the gaps. Destruction has two stages: queued
 * objects and components get their hooks first, then FreeDestroyed releases everything marked in
 * one sweep. A replaced scene goes through the same stages, parked in unloading until it is empty.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace {
const char* const PersistentSceneName = "DontDestroyOnLoad";
}

World& World::Get() {
    // Never destroyed, so objects freed during exit can still reach it.
    static World& world = *new World;
    return world;
}

World::World() : active(new Scene("")), persistent(new Scene(PersistentSceneName)) {}

Scene& World::OpenScene(const std::string& name) {
    for (GameObject* root : active->GetRootGameObjects()) Object::Destroy(root);
    // The old scene still owns its objects. Releasing it here would delete them before their
    // destroy hooks have run.
    unloading.push_back(std::move(active));
    // Scene's constructor is private and open to World as a friend, which make_unique is not.
    active.reset(new Scene(name));
    return *active;
}

void World::AddBehaviour(Behaviour& behaviour) {
    behaviour.registryIndex = behaviours.size();
    behaviours.push_back(&behaviour);
    if (behaviour.updates) {
        behaviour.updateIndex = updaters.size();
        updaters.push_back(&behaviour);
    }
    if (behaviour.lateUpdates) {
        behaviour.lateUpdateIndex = lateUpdaters.size();
        lateUpdaters.push_back(&behaviour);
    }
}

void World::RemoveBehaviour(Behaviour& behaviour) {
    const std::size_t index = behaviour.registryIndex;
    // The slot is compared with the behaviour as well, so removing one twice, or after the lists
    // were cleared, does not wipe out another's entry.
    if (index < behaviours.size() && behaviours[index] == &behaviour) {
        behaviours[index] = nullptr;
        // One flag serves all three lists, since a behaviour in either update list is in this one
        // too.
        behaviourHoles = true;
    }
    if (behaviour.updateIndex < updaters.size() && updaters[behaviour.updateIndex] == &behaviour) {
        updaters[behaviour.updateIndex] = nullptr;
    }
    if (behaviour.lateUpdateIndex < lateUpdaters.size() && lateUpdaters[behaviour.lateUpdateIndex] == &behaviour) {
        lateUpdaters[behaviour.lateUpdateIndex] = nullptr;
    }
}

void World::QueueStart(Behaviour& behaviour) {
    startQueue.emplace_back(behaviour);
}

void World::QueueDestroy(GameObject& object) {
    destroyedObjects.push_back(&object);
    anyDestroyed = true;
}

void World::QueueDestroy(Component& component) {
    destroyedComponents.push_back(&component);
    anyDestroyed = true;
}

void World::ForEachBehaviour(const std::function<void(Behaviour&)>& visit) {
    // Behaviours added by visit lie past count and are skipped. Walking by index survives the
    // reallocation that adding can cause.
    const std::size_t count = behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Behaviour* behaviour = behaviours[i]) visit(*behaviour);
    }
}

void World::RunStarts() {
    // Behaviours queued while this pass runs start in the next frame.
    std::vector<ObjectRef<Behaviour>> due = std::exchange(startQueue, {});
    for (const ObjectRef<Behaviour>& ref : due) {
        Behaviour* behaviour = ref.Get();
        // One that went inactive is queued again by its next OnEnable.
        if (!behaviour || behaviour->started || !behaviour->enabledHooked) continue;
        // Set before the call, so a behaviour queued twice starts once.
        behaviour->started = true;
        behaviour->Start();
    }
}

void World::RunUpdates() {
    // Behaviours made during the pass wait for the next frame.
    const std::size_t count = updaters.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = updaters[i];
        if (behaviour && behaviour->CanUpdate()) behaviour->Update();
    }
}

void World::RunLateUpdates() {
    const std::size_t count = lateUpdaters.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = lateUpdaters[i];
        if (behaviour && behaviour->CanUpdate()) behaviour->LateUpdate();
    }
}

void World::RunDestroys() {
    if (!anyDestroyed) return;
    // Hooks may destroy more: run them until nothing new is marked, then free everything at once.
    while (!destroyedComponents.empty() || !destroyedObjects.empty()) {
        // The exchange leaves an empty list for the hooks to fill, and the outer loop picks those
        // entries up in its next round.
        for (Component* component : std::exchange(destroyedComponents, {})) RunDestroyHooks(*component);
        for (GameObject* object : std::exchange(destroyedObjects, {})) RunDestroyHooks(*object);
    }
    FreeDestroyed();
    anyDestroyed = false;
}

void World::RunDestroyHooks(Component& component) {
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (!behaviour || behaviour->destroyHooksRun) return;
    // A component can be reached by its own entry, its object's and an ancestor's; this mark lets
    // the hooks run once.
    behaviour->destroyHooksRun = true;
    // A behaviour that never awoke gets neither Disable nor OnDestroy.
    if (!behaviour->awoken) return;
    behaviour->Disable();
    behaviour->OnDestroy();
}

void World::RunDestroyHooks(GameObject& object) {
    // An object's own components go before its children. The size is read again at each step
    // because a hook may add to the list.
    for (std::size_t i = 0; i < object.components.size(); ++i) RunDestroyHooks(*object.components[i]);
    for (std::size_t i = 0; i < object.childObjects.size(); ++i) RunDestroyHooks(*object.childObjects[i]);
}

void World::FreeDestroyed() {
    std::vector<Scene*> scenes = LoadedScenes();
    for (const auto& scene : unloading) scenes.push_back(scene.get());
    for (Scene* scene : scenes) {
        for (const auto& object : scene->objects) {
            if (object->destroyed) {
                GameObject* parent = object->parentObject;
                // A surviving parent must drop its pointer before the child is freed; a destroyed
                // parent is going as well.
                if (parent && !parent->destroyed) std::erase(parent->childObjects, object.get());
            } else {
                std::erase_if(object->components, [](const auto& component) { return component->destroyed; });
            }
        }
        // Comes after the loop, which still reads parent pointers to objects of this scene that
        // are about to be freed.
        std::erase_if(scene->objects, [](const auto& object) { return object->destroyed; });
    }
    std::erase_if(unloading, [](const auto& scene) { return scene->objects.empty(); });
    CompactBehaviours();
}

void World::CompactBehaviours() {
    // Closing gaps moves entries, so the stored indices are rewritten: with A, null, B the index
    // of B goes from 2 to 1. Left at 2, it would make RemoveBehaviour miss the slot and keep a
    // stale pointer.
    if (!behaviourHoles) return;
    std::erase(behaviours, nullptr);
    for (std::size_t i = 0; i < behaviours.size(); ++i) behaviours[i]->registryIndex = i;
    std::erase(updaters, nullptr);
    for (std::size_t i = 0; i < updaters.size(); ++i) updaters[i]->updateIndex = i;
    std::erase(lateUpdaters, nullptr);
    for (std::size_t i = 0; i < lateUpdaters.size(); ++i) lateUpdaters[i]->lateUpdateIndex = i;
    behaviourHoles = false;
}

void World::Reset() {
    std::vector<Scene*> scenes = LoadedScenes();
    for (const auto& scene : unloading) scenes.push_back(scene.get());
    for (Scene* scene : scenes) {
        for (GameObject* root : scene->GetRootGameObjects()) Object::Destroy(root);
    }
    // Hooks run while every scene still exists, so they can reach other objects on the way out.
    RunDestroys();
    // Whatever the hooks created on the way out goes without hooks.
    unloading.clear();
    active.reset(new Scene(""));
    persistent.reset(new Scene(PersistentSceneName));
    // The lists are emptied after the scenes are replaced, so a removal made while objects are
    // being freed still finds its slot.
    behaviours.clear();
    updaters.clear();
    lateUpdaters.clear();
    behaviourHoles = false;
    startQueue.clear();
    destroyedObjects.clear();
    destroyedComponents.clear();
    anyDestroyed = false;
    inFrame = false;
}
