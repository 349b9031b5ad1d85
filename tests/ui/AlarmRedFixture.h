#pragma once
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "backend/EventSettings.h"
#include "backend/ServerManager.h"
#include "battle/Player.h"
#include "battle/Sub_Character.h"
#include "data/DBManager.h"
#include "engine/time/DateTime.h"
#include "growth/EquipmentPreview.h"
#include "growth/Library_panel.h"
#include "guide/TutorialQuestManager.h"
#include "guide/UnlockPop.h"
#include "tests/ui/GameUiFixture.h"
#include "tests/ui/TestPopups.h"
#include "ui/AlarmRed.h"
#include "ui/MenuPanelRegistry.h"
#include "ui/PopupRegistry.h"

// The game scene's UI with an empty table store, a server clock standing at Now and a new player's save. The
// panels that bind groups of the pass exist only once a test registers them.
class AlarmRedFixture : public GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        // The game's own pop-ups that bind a group are set aside, so the group runs only once a test registers one.
        for (const char* name : {"collectionPanel"}) {
            if (const PopupRegistry::Entry* own = PopupRegistry::Find(name)) {
                setAside.push_back(*own);
                PopupRegistry::Unregister(name);
            }
        }
        store = std::make_unique<DBManager>();
        ServerManager::ResetForTests();
        server = &GameObject::Create("ServerManager").AddComponent<ServerManager>();
        server->runsStartRoutine = false;
        server->servertime = Now;
        // The idle reward starts with the session, so it is not full.
        user().idlestartTime = Now.Ticks();
    }
    void TearDown() override {
        GameUiFixture::TearDown();
        for (const std::string& name : menuPanels) MenuPanelRegistry::Unregister(name);
        for (const std::string& name : popups) PopupRegistry::Unregister(name);
        for (const PopupRegistry::Entry& own : setAside) PopupRegistry::Register(own.name, own.build);
        store.reset();
        ServerManager::ResetForTests();
        UnlockPop::ResetForTests();
        TutorialQuestManager::ResetForTests();
        EventSettings::ResetForTests();
        Player::ResetStatics();
    }

    static NewUserInfo& user() { return Data::pbData.newUserInfo; }
    static PublicData& save() { return Data::pbData; }
    static void Unlock(std::initializer_list<UnlockContentType> types) {
        for (UnlockContentType type : types) UnlockPop::UnlockForTests(type);
    }

    // A bottom-menu panel of the main canvas holder; the library panel carries its three equipment previews.
    void RegisterPanel(const std::string& name, Prefab build = nullptr) {
        if (!build) {
            build = [name](GameObject& panel) {
                if (name != "libraryPanel") return;
                Library_panel& library = panel.AddComponent<Library_panel>();
                for (int t = 0; t < 3; ++t)
                    library.equipmentPreviewArray.emplace_back(
                        &GameObject::Create("preview", &panel).AddComponent<EquipmentPreview>());
            };
        }
        ASSERT_TRUE(MenuPanelRegistry::Register(name, build));
        menuPanels.push_back(name);
    }
    void RegisterPopup(const std::string& name) {
        // A screen that is built registers itself.
        if (PopupRegistry::Find(name)) return;
        ASSERT_TRUE(PopupRegistry::Register(name, TestPopup::Template));
        popups.push_back(name);
    }

    // Runs a pass and gives what it found.
    static const std::vector<AlarmType>& Pass() {
        AlarmRed::Check();
        return AlarmRed::alarmRedList;
    }
    static int Count(AlarmType type) {
        return static_cast<int>(std::count(AlarmRed::alarmRedList.begin(), AlarmRed::alarmRedList.end(), type));
    }
    static bool Red(AlarmType type) { return AlarmRed::IsRed(type); }
    static bool Blue(BlueAlarmType type) { return AlarmRed::IsBlue(type); }

    // The player's party with two sub puppies; holding lists, per slot, whether a puppy stands in it.
    Player& BuildParty(std::initializer_list<bool> holding) {
        GameObject& root = GameObject::Create("Player");
        Player& party = root.AddComponent<Player>();
        std::size_t k = 0;
        for (bool holds : holding) {
            Sub_Character& sub = GameObject::Create("sub", &root).AddComponent<Sub_Character>();
            sub.subIndex = static_cast<int32_t>(k);
            if (holds) sub.ChangePuppy(0);
            party.subCharacterArray.at(k++) = &sub;
        }
        return party;
    }

    const DateTime Now = DateTime(2024, 5, 10, 13, 20, 0);
    std::unique_ptr<DBManager> store;
    ServerManager* server = nullptr;

private:
    std::vector<std::string> menuPanels;
    std::vector<std::string> popups;
    std::vector<PopupRegistry::Entry> setAside;
};
