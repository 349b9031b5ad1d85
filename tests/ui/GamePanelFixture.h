/*
 * Puts a Game_panel and a controllable server clock on top of the HUD fixture. The base SetUp has
 * to run first, since it provides the canvas the panel is attached to; tests then jump in time by
 * assigning server->servertime.
 */
#pragma once
#include <initializer_list>
#include <string>

#include "backend/ServerManager.h"
#include "engine/time/DateTime.h"
#include "guide/UnlockPop.h"
#include "shop/PopPackagesPanel.h"
#include "tests/ui/HudFixture.h"
#include "ui/CanvasRef_Sort_5.h"
#include "ui/Game_panel.h"

// The HUD on its canvas with a server clock that starts at ServerNow and runs on with the frames.
class GamePanelFixture : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        ServerManager::ResetForTests();
        GameObject& serverObject = GameObject::Create("ServerManager");
        server = &serverObject.AddComponent<ServerManager>();
        // Set before the first frame, so that the start routine does not run and the time assigned
        // below is what the tests begin with.
        server->runsStartRoutine = false;
        server->servertime = ServerNow;
        hud = GameObject::Instantiate(Game_panel::Template, &CanvasRef_Sort_5::inst()->gameObject())
                  .GetComponent<Game_panel>();
        Frames(2);
    }
    void TearDown() override {
        HudFixture::TearDown();
        ServerManager::ResetForTests();
        Game_panel::ResetStatics();
        PopPackagesPanel::ResetForTests();
    }

    static NewUserInfo& user() { return Data::pbData.newUserInfo; }
    static void Unlock(std::initializer_list<UnlockContentType> types) {
        for (UnlockContentType type : types) UnlockPop::UnlockForTests(type);
    }
    // Looks at the child and its direct parent only; a hidden object further up does not count.
    static bool HolderShown(const Component* child) {
        return child->gameObject().parent()->activeSelf() && child->gameObject().activeSelf();
    }

    const DateTime ServerNow = DateTime(2024, 5, 10, 13, 20, 0);
    ServerManager* server = nullptr;
    Game_panel* hud = nullptr;
};
