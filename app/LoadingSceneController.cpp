/*
 * Starts the scene load when enabled and holds its activation back, then polls the progress each
 * frame and releases it after the delay.
 */
#include "app/LoadingSceneController.h"

#include "backend/ServerManager.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

void LoadingSceneController::OnEnable() {
    const ServerManager* manager = ServerManager::Instance();
    sceneName = manager && manager->user_new ? "ComicScene" : "GameScene";
    operation = SceneManager::LoadSceneAsync(sceneName);
    if (!operation) return;
    // Must be set before the load gets ready, or the scene could switch without the delay.
    operation->allowSceneActivation = false;
    load = true;
}

void LoadingSceneController::Update() {
    if (!load || !operation) return;
    if (operation->progress() >= ReadyProgress) {
        if (ServerManager* manager = ServerManager::Instance()) manager->currentSceneName = sceneName;
        // Set once: 0 means not ready yet, and setting it again each frame would push the
        // activation away forever.
        if (time == 0.0) time = Time::time() + ActivationDelaySeconds;
    }
    if (time != 0.0 && time < Time::time()) operation->allowSceneActivation = true;
}
