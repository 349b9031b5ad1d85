#include "backend/ServerManager.h"

#include "engine/core/ObjectRef.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace {
ObjectRef<ServerManager>& Current() {
    static ObjectRef<ServerManager> instance;
    return instance;
}
}  // namespace

ServerManager* ServerManager::Instance() {
    return Current().Get();
}

DateTime ServerManager::ServerTime() {
    const ServerManager* manager = Instance();
    return manager ? manager->servertime : DateTime::MinValue();
}

void ServerManager::Awake() {
    Current() = ObjectRef<ServerManager>(this);
    // Moving an object into the scene it is already in would lose it, and the loading object may carry both.
    GameObject& object = gameObject();
    if (!object.parent() && &object.scene() != &World::Get().PersistentScene()) Object::DontDestroyOnLoad(object);
}

void ServerManager::ResetForTests() {
    isCustomLoginMode = false;
    Current() = nullptr;
}
