/*
 * Adds to the summon fixture what the shop tests need: a summon row per kind, ten levels of puppy
 * odds, the HUD, a server clock that starts at a fixed time, the shop panel and the result screen.
 * Setup fills the tables first and then builds the scene objects. The helpers open the shop the
 * way the canvas does and read texts back from what is on screen. Panel registration and page
 * names outlive a single test, so teardown puts both back.
 */
#pragma once
#include <string>

#include "backend/EventSettings.h"
#include "backend/ServerManager.h"
#include "engine/ui/UiInput.h"
#include "growth/New_summon_object.h"
#include "growth/SummonPanel.h"
#include "growth/Summon_result_panel.h"
#include "shop/New_shop_panel.h"
#include "tests/growth/SummonFixture.h"
#include "ui/MainCanvasRef.h"
#include "ui/MenuPanelRegistry.h"
#include "ui/Pubilc_popup_panel.h"
#include "ui/TextMeshPro_OutlineObject.h"

// The small tables with one summon row per kind, the HUD, the server clock at a fixed time, the shop in the main
// canvas and the result screen.
class ShopFixture : public SummonFixture {
protected:
    static inline const DateTime ServerNow = DateTime(2024, 5, 1, 9, 30, 0);

    void SetUp() override {
        SummonFixture::SetUp();
        // The row index equals the kind, so the row for a kind stands at the position of the same
        // number.
        for (int kind = 0; kind < SummonManager::Kinds; ++kind) {
            SummonData row;
            row.index = kind;
            row.name = "Puppy Summon";
            row.adLimit = 5;
            row.adCount = 3;
            // These three lists line up by position: 500 diamonds go with 10 pulls and a bonus of
            // 1, and 1500 with 30 pulls and a bonus of 5.
            row.diamondCostList = {500, 1500};
            row.diamondCountList = {10, 30};
            row.diamondBonusCountList = {1, 5};
            // Both level lists have ten entries, one for each level from 1 to 10.
            row.levelTargetList = {0, 100, 300, 600, 1000, 1600, 2400, 3500, 5000, 7000};
            row.levelRewardValueList = {0, 10, 15, 20, 25, 30, 40, 50, 60, 100};
            store->summonDataList.push_back(row);
        }
        // Every level of the puppy odds, for the pickups' levels 8 to 10.
        while (store->puppySummonDataList.size() < 10) {
            // Copies level 1 and changes only the level number, so all ten levels share the same
            // weights. The number is the size before the push plus one: with one level present the
            // copy becomes level 2, and the loop ends once level 10 is in.
            SummonProbabilityTable level = store->puppySummonDataList[0];
            level.levelList.assign(5, static_cast<int32_t>(store->puppySummonDataList.size() + 1));
            store->puppySummonDataList.push_back(level);
        }
        // Cleared here as well as in teardown, so a test does not depend on page names left by one
        // that used another fixture.
        SummonPanel::ResetPageNames();
        BuildManager(false);
        BuildHud();
        BuildServices();
        server = &GameObject::Create("ServerManager").AddComponent<ServerManager>();
        server->servertime = ServerNow;
        // An existing registration is kept.
        if (!MenuPanelRegistry::Find("new_shop_Panel"))
            MenuPanelRegistry::Register("new_shop_Panel", New_shop_panel::Template, New_shop_panel::SetVisible);
        result = &Summon_result_panel::Create();
    }

    void TearDown() override {
        MenuPanelRegistry::Unregister("new_shop_Panel");
        SummonPanel::ResetPageNames();
        SummonFixture::TearDown();
    }

    // The shop, opened on its summon tab.
    New_shop_panel& OpenShop() {
        // The panel object is fetched first, then shown, and one step runs before the caller sees
        // it.
        GameObject* panel = MainCanvasRef::instance()->GetPanel("new_shop_Panel");
        MainCanvasRef::instance()->SetPanelVisible("new_shop_Panel", 1);
        Step();
        return *panel->GetComponent<New_shop_panel>();
    }

    New_summon_object& Card(int kind) {
        // Each call opens the shop again, and at() throws for a kind that has no card instead of
        // reading past the list.
        return *OpenShop().summon_object_list.at(static_cast<std::size_t>(kind)).Get();
    }

    static std::string Text(const ObjectRef<TextMeshPro_OutlineObject>& text) { return text->text->text; }

    // The message of the error window, empty while it is closed.
    std::string ErrorMessage() const {
        // The window may be absent as well as hidden; both read as an empty message.
        const Pubilc_popup_panel* box = root->public_popup_panel.Get();
        return box && box->gameObject().activeInHierarchy() ? Text(box->infoText) : std::string();
    }

    NewUserInfo& user() { return Data::pbData.newUserInfo; }

    ServerManager* server = nullptr;
    Summon_result_panel* result = nullptr;
};
