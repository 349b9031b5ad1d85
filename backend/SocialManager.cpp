/*
 * Holds the current instance in a function-local static reference, which Awake sets and OnDestroy
 * clears. Sign-out and saving the login type both go through ServerManager and do nothing when it
 * is absent.
 */
#include "backend/SocialManager.h"

#include "backend/ServerManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/World.h"
#include "engine/io/PlayerPrefs.h"

namespace {
ObjectRef<SocialManager>& Current() {
    static ObjectRef<SocialManager> instance;
    return instance;
}
}  // namespace

SocialManager* SocialManager::Instance() {
    return Current().Get();
}

void SocialManager::Awake() {
    if (SocialManager* earlier = Instance(); earlier && earlier != this) {
        Object::Destroy(gameObject());
        return;
    }
    Current() = ObjectRef<SocialManager>(this);
    GameObject& object = gameObject();
    // Only a root object outside the persistent scene needs moving there.
    if (!object.parent() && &object.scene() != &World::Get().PersistentScene()) Object::DontDestroyOnLoad(object);
}

void SocialManager::Start() {
    social_login = false;
}

void SocialManager::OnDestroy() {
    // A duplicate destroyed by Awake also comes through here; the comparison keeps it from
    // clearing the first instance.
    if (Current() == this) Current() = nullptr;
}

void SocialManager::OnSignOut() {
    if (ServerManager* manager = ServerManager::Instance()) manager->Log_out();
}

void SocialManager::Save_login_type() {
    const ServerManager* manager = ServerManager::Instance();
    if (!manager) return;
    PlayerPrefs& prefs = PlayerPrefs::Instance();
    prefs.SetString("login_type", manager->login_type);
    prefs.Save();
}
