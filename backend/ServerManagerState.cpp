// ServerManager's server-state, version and connection gates.
#include <utility>

#include "backend/MessageBoxes.h"
#include "backend/QuorServer.h"
#include "backend/ReplyJson.h"
#include "backend/ServerManager.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Settings.h"
#include "engine/platform/WebPage.h"
#include "ui/Network_popup_panel.h"
#include "ui/Pubilc_popup_panel.h"

void ServerManager::ServeStatus(Action Success) {
    QuorServer::GetServerState(std::move(Success));
}

// Calls Success only for an open server or when isWhite is set. Maintenance ends in a message with
// no retry. It reads the state already stored in QuorServer, so ServeStatus has to have filled it
// first.
void ServerManager::ActionByServerstate(Action Success) {
    if (QuorServer::isWhite || QuorServer::serverState == "open") {
        if (Success) Success();
        return;
    }
    if (QuorServer::serverState == "maintenance") {
        MessageBoxes::Show(MessageBoxes::Loading(), MaintenanceMessage, "System Message");
        return;
    }
    // A closed or unreachable server may open again: the button asks for the state once more.
    const ObjectRef<ServerManager> self(this);
    Server_connect_check([self, Success] {
        ServerManager* manager = self.Get();
        if (!manager) return;
        // Fetches the state again before judging it; calling ActionByServerstate directly would
        // see the same stored value. The reference is checked a second time because this reply
        // also arrives later.
        manager->ServeStatus([self, Success] {
            if (ServerManager* again = self.Get()) again->ActionByServerstate(Success);
        });
    });
}

// With isWhite set the version is not asked for at all. When the check fails, Success is not
// called and the player gets the update message.
void ServerManager::VersionCheck(Action Success) {
    if (QuorServer::isWhite) {
        if (Success) Success();
        return;
    }
    QuorServer::CheckGameVersion(std::move(Success), [](const std::string&) {
        Pubilc_popup_panel* box = MessageBoxes::Loading();
        // When the box cannot be shown there is no button to set, so box is not touched.
        if (!MessageBoxes::Show(box, UpdateMessage, "UPDATE")) return;
        box->SetButtonAction([] {
            // Read when the button is pressed, so a page stored after the box opened still counts.
            // With no page stored the press does nothing.
            const std::string page = Settings::GetString(StorePageKey);
            if (!page.empty()) WebPage::Open(page);
        });
    });
}

void ServerManager::CheckBan(Action Success) {
    const ObjectRef<ServerManager> self(this);
    QuorServer::CheckBanPeriod(
        [Success](const std::string&) {
            if (Success) Success();
        },
        [self, Success](const std::string& reply) {
            ServerManager* manager = self.Get();
            if (!manager) return;
            // A reply that does not parse gives no value and falls through to the retry, like one
            // whose result is not "True".
            const auto json = ReplyJson::Parse(reply);
            if (json && ReplyJson::Text(*json, "result") == "True") {
                Debug::LogWarning("ServerManager: the account is suspended");
                MessageBoxes::Show(MessageBoxes::Loading(), BanMessage, BanTitle);
                return;
            }
            // Neither verdict: the call failed, and asking again may get one.
            manager->ShowNetworkRetry("the ban check", [self, Success] {
                if (ServerManager* again = self.Get()) again->CheckBan(Success);
            });
        });
}

// What happens depends on the active scene. Only "LoadingScene" uses the retry action; "GameScene"
// shows its network popup when the backend or the network check is down, and other scenes do
// nothing.
void ServerManager::Server_connect_check(Action retry) {
    const std::string scene = SceneManager::GetActiveScene().name();
    if (scene == "LoadingScene") {
        // The built-in texts are loaded before the first step, so the message needs no wait for the sheet's.
        if (retry) {
            ShowNetworkRetry("the server connection", std::move(retry));
        } else {
            MessageBoxes::Show(MessageBoxes::Loading(), NetworkMessage, "Error");
        }
    } else if (scene == "GameScene") {
        if (!Is_backend_connect_status() || !network_check) {
            if (Network_popup_panel* popup = Network_popup_panel::Instance()) popup->Show();
        }
    }
}
