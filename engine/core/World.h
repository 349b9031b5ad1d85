#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"

class Behaviour;
class Component;
class GameObject;
class Scene;

// Engine-side state of the object model: the scenes, behaviours in creation order, and what waits to start or to
// be freed. Game code uses GameObject, SceneManager and Engine instead.
class World {
public:
    static World& Get();

    Scene& ActiveScene() { return *active; }
    // Holds what DontDestroyOnLoad kept.
    Scene& PersistentScene() { return *persistent; }
    std::vector<Scene*> LoadedScenes() { return {active.get(), persistent.get()}; }
    // Destroys the active scene's objects and makes a new empty scene active.
    Scene& OpenScene(const std::string& name);

    void AddBehaviour(Behaviour& behaviour);
    void RemoveBehaviour(Behaviour& behaviour);
    void QueueStart(Behaviour& behaviour);
    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);
    // Behaviours that exist when the call begins, in creation order.
    void ForEachBehaviour(const std::function<void(Behaviour&)>& visit);

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunDestroys();

    void Reset();
    bool inFrame = false;

private:
    World();
    void RunDestroyHooks(Component& component);
    void RunDestroyHooks(GameObject& object);
    void FreeDestroyed();
    void CompactBehaviours();

    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    // Scenes replaced by a load; freed once their objects are.
    std::vector<std::unique_ptr<Scene>> unloading;

    // Creation order; a freed behaviour leaves a hole until the end of the frame.
    std::vector<Behaviour*> behaviours;
    // The ones whose class has its own Update or LateUpdate, in the same order, with holes alike.
    std::vector<Behaviour*> updaters;
    std::vector<Behaviour*> lateUpdaters;
    bool behaviourHoles = false;
    std::vector<ObjectRef<Behaviour>> startQueue;
    // Objects and components stay allocated until FreeDestroyed, so plain pointers are safe here.
    std::vector<GameObject*> destroyedObjects;
    std::vector<Component*> destroyedComponents;
    bool anyDestroyed = false;
};
