/*
 * While the pop-up is enabled, Update polls the connection and shows either the lost or the
 * restored text. A good check sets the server manager's network_check, lifts a zero time scale and
 * then goes through the yes button's handler, which hides the pop-up, updates the server time and
 * saves the local data. The current pop-up enters itself in Awake and withdraws in OnDestroy.
 */
#include "ui/Network_popup_panel.h"

#include "backend/ServerManager.h"
#include "data/Data.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/DeviceInfo.h"
#include "ui/TextMeshPro_OutlineObject.h"

namespace {
ObjectRef<Network_popup_panel>& Current() {
    static ObjectRef<Network_popup_panel> instance;
    return instance;
}

// A game paused by the lost network runs again.
void Unpause() {
    // Only an exact 0 is lifted; a game running at 2.0 keeps that speed.
    if (Time::timeScale() == 0.0f) Time::SetTimeScale(1.0f);
}
}  // namespace

Network_popup_panel* Network_popup_panel::Instance() {
    return Current().Get();
}

void Network_popup_panel::Awake() {
    Current() = ObjectRef<Network_popup_panel>(this);
}

void Network_popup_panel::OnDestroy() {
    // A newer pop-up that took the slot in its own Awake stays registered when an older one is
    // destroyed.
    if (Current() == this) Current() = nullptr;
}

void Network_popup_panel::Show() {
    gameObject().SetActive(true);
}

void Network_popup_panel::OnEnable() {
    // A full timer makes the first Update check at once instead of after 3 seconds.
    network_check_timer = CheckSeconds;
}

bool Network_popup_panel::NetworkBack() {
    const ServerManager* manager = ServerManager::Instance();
    // Without a server manager, internet reachability alone decides.
    const bool backend = manager ? manager->Is_backend_connect_status() : true;
    return DeviceInfo::internetReachable() && backend;
}

void Network_popup_panel::Update() {
    if (network_check_timer < CheckSeconds) {
        // Scaled time would stand still at time scale 0, and the next check would never come.
        network_check_timer += Time::unscaledDeltaTime();
        return;
    }
    if (NetworkBack()) {
        SetErrorInfoText(2);
        network_check_timer = 0.0f;
        network_connect_count = 0;
        // Must be set before the yes handler runs, because the handler picks its server-time
        // branch by this flag.
        if (ServerManager* manager = ServerManager::Instance()) manager->network_check = true;
        Unpause();
        On_popup_yes_button();
        return;
    }
    SetErrorInfoText(0);
    network_check_timer = 0.0f;
    ++network_connect_count;
}

void Network_popup_panel::On_popup_yes_button() {
    gameObject().SetActive(false);
    ServerManager* manager = ServerManager::Instance();
    if (manager && manager->network_check) {
        manager->Server_time_update();
    } else if (NetworkBack()) {
        network_check_timer = 0.0f;
        network_connect_count = 0;
        Unpause();
    } else {
        network_check_timer = 0.0f;
        ++network_connect_count;
    }
    Data::SaveLocal();
}

void Network_popup_panel::On_popup_no_button() {
    Application::Quit();
}

void Network_popup_panel::SetErrorInfoText(int index) {
    TextMeshPro_OutlineObject* text = popup_info_text.Get();
    // The sign is tested before the cast, since -1 as size_t would be a huge index. With three
    // texts, index 2 is the last one accepted.
    if (!text || index < 0 || static_cast<size_t>(index) >= engErrorTextList.size()) return;
    text->SetText(engErrorTextList[static_cast<size_t>(index)]);
}

void Network_popup_panel::ResetForTests() {
    Current() = nullptr;
}
