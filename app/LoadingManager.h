#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

// The loading screen's manager; so far only what the table load touches. The backend's translation load reaches
// it, and the subsystems do not link the app, so the class is defined here whole: no part of it lives in a
// library of the app.
class LoadingManager final : public Behaviour {
public:
    // The translation sheet has been applied; the start routine waits on it.
    bool isTranlateComplete = false;

    static LoadingManager* Instance() { return instance.Get(); }

    // Replaces an earlier manager, whose object goes at once, and survives scene loads.
    void Awake() override {
        LoadingManager* earlier = Instance();
        if (earlier && &earlier->gameObject() != &gameObject()) Object::Destroy(earlier->gameObject());
        instance = ObjectRef<LoadingManager>(this);
        // Moving an object into the scene it is already in would lose it.
        GameObject& object = gameObject();
        if (!object.parent() && &object.scene() != &World::Get().PersistentScene()) Object::DontDestroyOnLoad(object);
    }

    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    static inline ObjectRef<LoadingManager> instance;
};
