/*
 * Gives quest tests two fixed tables of four rows, matching save lists and a HUD built on request.
 * The tables must be filled before the save lists are defaulted, because the padding takes its
 * length from them. The accessors return references into the global save, so a test sees changes
 * made by the code it runs.
 */
#pragma once
#include <vector>

#include "data/DBManager.h"
#include "data/Data.h"
#include "events/DailyQuestPanel.h"
#include "events/StartMissionPop.h"
#include "guide/UnlockPop.h"
#include "tests/ui/GameUiFixture.h"
#include "ui/CanvasRef_Sort_5.h"
#include "ui/Game_panel.h"

// The game UI with the HUD, a table store holding small quest and mission tables, and the starting missions
// unlocked.
class QuestFixture : public GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        store = &GameObject::Create("DBManager").AddComponent<DBManager>();
        // Targets 5, 3, 2 and 4; rewards of bones, meat, meat and a type that pays nothing.
        store->dailyQuestDataList = {{0, "Defeat monsters", 5, 0, 1000},
                                     {1, "Play for 30 minutes", 3, 1, 20},
                                     {2, "Watch ads", 2, 1, 30},
                                     {3, "Clear stages", 4, 5, 99}};
        // The last flag is false for rows 2 and 3: these inactive quests still have progress and
        // claim entries.
        store->weeklyQuestDataList = {{0, "Defeat monsters", 5, 1, 100, true},
                                      {1, "Play for 300 minutes", 3, 0, 500, true},
                                      {2, "Watch ads", 2, 1, 70, false},
                                      {3, "Clear stages", 4, 0, 900, false}};
        Data::pbData.userDailyQuest.SetDefault({});
        Data::pbData.userWeeklyQuest.SetDefault({});
        UnlockPop::UnlockForTests(UnlockContentType::NewbieMission);
    }

    UserDailyQuest& daily() { return Data::pbData.userDailyQuest; }
    UserWeeklyQuest& weekly() { return Data::pbData.userWeeklyQuest; }
    NewUserInfo& user() { return Data::pbData.newUserInfo; }

    Game_panel& Hud() {
        // The HUD is created under the canvas on the first call and reused afterwards, so tests
        // that do not ask for it run without one.
        if (!hud)
            hud = GameObject::Instantiate(Game_panel::Template, &CanvasRef_Sort_5::inst()->gameObject())
                      .GetComponent<Game_panel>();
        return *hud;
    }

    DBManager* store = nullptr;
    Game_panel* hud = nullptr;
};
