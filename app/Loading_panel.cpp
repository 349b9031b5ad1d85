/*
 * Mirrors ServerManager's pending flag onto the cover and icon each frame and adds up the waiting
 * time on the manager itself.
 */
#include "app/Loading_panel.h"

#include "backend/ServerManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void Loading_panel::Update() {
    ServerManager* manager = ServerManager::Instance();
    const bool pending = manager && manager->server_loading;
    if (Image* cover = loading_cover.Get()) cover->gameObject().SetActive(pending);
    if (GameObject* icon = loading_icon.Get()) icon->SetActive(pending);
    if (!pending) return;
    manager->server_loading_time += Time::unscaledDeltaTime();
    if (manager->server_loading_time > GiveUpSeconds) {
        // Clearing the flag ends the wait, so the check is not run again next frame unless a
        // request sets it anew.
        manager->server_loading = false;
        manager->Server_connect_check();
    }
}
