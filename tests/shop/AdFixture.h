/*
 * Gives each advertisement test a fresh set of statics and the objects it acts on. SetUp lets the
 * base fixture build the UI first, clears the settings and the advertisement state, then creates
 * the server clock and one object that owns both event panels. TearDown clears the same statics
 * again, so a scripted setting does not reach the next test.
 */
#pragma once
#include <string>

#include "backend/QuorSettings.h"
#include "backend/ServerManager.h"
#include "engine/io/Settings.h"
#include "engine/platform/AdService.h"
#include "events/DailyQuestPanel.h"
#include "events/StartMissionPop.h"
#include "shop/ADManager.h"
#include "tests/support/ReadyAds.h"
#include "tests/ui/GameUiFixture.h"

// The game UI, the server clock at a fixed time, the quest and mission owners, and the advertisement service
// scripted by settings.
class AdFixture : public GameUiFixture {
protected:
    static inline const DateTime Now = DateTime(2024, 5, 1, 9, 30, 0);

    void SetUp() override {
        GameUiFixture::SetUp();
        Settings::ResetForTests();
        ADManager::ResetForTests();
        QuorSettings::ResetForTests();
        server = &GameObject::Create("ServerManager").AddComponent<ServerManager>();
        // The fixed time keeps date-dependent results the same on whatever day the tests run.
        server->servertime = Now;
        GameObject& services = GameObject::Create("Services");
        quests = &services.AddComponent<DailyQuestPanel>();
        missions = &services.AddComponent<StartMissionPop>();
    }

    void TearDown() override {
        ADManager::ResetForTests();
        Settings::ResetForTests();
        QuorSettings::ResetForTests();
        GameUiFixture::TearDown();
    }

    NewUserInfo& user() { return Data::pbData.newUserInfo; }
    std::string Notice() const { return root->simpleNoticeText ? root->simpleNoticeText->text : std::string(); }

    ServerManager* server = nullptr;
    DailyQuestPanel* quests = nullptr;
    StartMissionPop* missions = nullptr;
};
