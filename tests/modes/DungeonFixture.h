/*
 * Builds the scene that the dungeon tests share on top of BattleSceneFixture and takes it down
 * again. SetUp clears static state, then creates the manager, the HUD and the party before the
 * dungeon objects that are attached to them. Tests then open the tab through Hub, edit the save
 * through User and read labels through Text. Error messages logged during a test are collected and
 * turned into failures in TearDown, so a test also fails on an error it never looked for.
 */
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "backend/ServerManager.h"
#include "battle/Boss_devil_dog.h"
#include "data/ExcelReader.h"
#include "engine/io/PlayerPrefs.h"
#include "guide/UnlockPop.h"
#include "modes/BossDungeonInfoPanel.h"
#include "modes/ClearDungeonPanel.h"
#include "modes/DungeonEnds.h"
#include "modes/Dungeon_object.h"
#include "modes/Dungeon_panel.h"
#include "modes/GoldDungeonObject.h"
#include "shop/ADManager.h"
#include "tests/support/BattleSceneFixture.h"
#include "ui/MenuPanelRegistry.h"
#include "ui/PopupRef.h"

// The game scene as far as the dungeons reach: the manager, the HUD with the pop-up registry and the clear banner,
// the party, the dungeon tab, the gold target, the boss, the server clock and every dungeon unlocked.
class DungeonFixture : public BattleSceneFixture {
protected:
    void SetUp() override {
        BattleSceneFixture::SetUp();
        // The handler captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed. Messages of other log types are ignored.
        handler = Debug::AddHandler([this](const std::string& message, const std::string&, LogType type) {
            if (type == LogType::Error) errors.push_back(message);
        });
        // These classes keep static state that outlives a test, so it is cleared here and again in
        // TearDown.
        GoldDungeonObject::ResetForTests();
        DungeonEnds::ResetForTests();
        ADManager::ResetForTests();
        BuildManager(false);
        BuildHud();
        BuildPools();
        BuildParty();
        GameObject& services = GameObject::Create("Services");
        dailyQuests = &services.AddComponent<DailyQuestPanel>();
        startMissions = &services.AddComponent<StartMissionPop>();
        server = &GameObject::Create("ServerManager").AddComponent<ServerManager>();
        // A fixed instant, so cooldowns start from a known time; a test moves the clock forward by
        // hand.
        server->servertime = DateTime(2026, 3, 1, 12);
        // Asked first, so an entry that is already registered is not registered a second time.
        if (!MenuPanelRegistry::Find("dungeon_panel"))
            MenuPanelRegistry::Register("dungeon_panel", Dungeon_panel::Template, Dungeon_panel::SetVisible);
        GameObject& gold = GameObject::Instantiate(GoldDungeonObject::Template);
        manager->goldDungeonObject = gold.GetComponent<GoldDungeonObject>();
        // The gold target and the boss are handed to the manager and switched off, so neither is
        // active in the scene before a run.
        gold.SetActive(false);
        GameObject& boss = GameObject::Instantiate(Boss_devil_dog::Template);
        manager->devil_dog = boss.GetComponent<Boss_devil_dog>();
        boss.SetActive(false);
        hud->dungeonClearPanel = &ClearDungeonPanel::Create(hud->gameObject().parent());
        for (UnlockContentType type :
             {UnlockContentType::Dungeon, UnlockContentType::Dungeon_Gold, UnlockContentType::Dungeon_Boss,
              UnlockContentType::Dungeon_Mystery, UnlockContentType::Dungeon_Mate})
            UnlockPop::UnlockForTests(type);
    }

    void TearDown() override {
        // Reported before the base class takes the scene down, which comes last because the rest
        // was built on it.
        for (const std::string& error : errors) ADD_FAILURE() << "logged an error: " << error;
        Debug::RemoveHandler(handler);
        GoldDungeonObject::ResetForTests();
        DungeonEnds::ResetForTests();
        ADManager::ResetForTests();
        ExcelReader::ResetForTests();
        PlayerPrefs::ResetInstanceForTests();
        BattleSceneFixture::TearDown();
    }

    // A sheet of content/sheets as the sheet store holds it.
    static void LoadSheet(const std::string& file, const std::string& key) {
        // A tab follows each cell, the last one included, and a vertical tab ends each row: the
        // cells 1 and 2 become "1", tab, "2", tab, vertical tab. A file that cannot be opened
        // stores an empty text without failing here.
        std::ifstream in(std::string(GAME_CONTENT_DIR) + "/sheets/" + file);
        std::string line, text;
        while (std::getline(in, line)) {
            std::stringstream cells(line);
            std::string cell;
            while (std::getline(cells, cell, '\t')) text += cell + '\t';
            text += '\v';
        }
        ExcelReader::tsvData[key] = text;
    }

    // The dungeon tab, opened from the bottom menu when it is not open yet.
    Dungeon_panel& Hub() {
        // The instance is fetched again for the return value, since the click may be what creates
        // it.
        Dungeon_panel* hub = Dungeon_panel::Instance();
        if (!hub || !hub->gameObject().activeSelf()) root->OnClickDungeonPanel();
        return *Dungeon_panel::Instance();
    }
    NewUserInfo& User() { return Data::pbData.newUserInfo; }
    // A missing label reads as an empty string, so a check for empty text does not prove that the
    // label exists.
    static std::string Text(const ObjectRef<TextMeshPro_OutlineObject>& label) {
        return label && label->text ? label->text->text : std::string();
    }

    ServerManager* server = nullptr;
    std::vector<std::string> errors;

private:
    int handler = 0;
};
