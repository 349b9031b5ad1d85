/*
 * Activates the referenced manager objects one after another in list order, skipping empty
 * references.
 */
#include "app/SingletonManager.h"

#include "engine/core/GameObject.h"

void SingletonManager::Awake() {
    for (const ObjectRef<GameObject>& manager : {languageManager, ServerManager, SoundManager, DBManager})
        if (GameObject* object = manager.Get()) object->SetActive(true);
}
