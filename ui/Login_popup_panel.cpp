/*
 * Hands the typed id and password to ServerManager, and does nothing while no manager exists.
 */
#include "ui/Login_popup_panel.h"

#include "backend/ServerManager.h"

void Login_popup_panel::OnClickLoginButton() {
    ServerManager* manager = ServerManager::Instance();
    if (!manager) return;
    const Text* id = idInput.Get();
    const Text* pw = pwInput.Get();
    manager->CustomLogin(id ? id->text : "", pw ? pw->text : "");
}
