#pragma once
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "backend/EventSettings.h"
#include "backend/ServerManager.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/io/DataPath.h"
#include "engine/io/LocalSaveWriter.h"
#include "engine/random/Random.h"
#include "events/LuckyBoxData.h"
#include "events/PlayTimeProductData.h"
#include "events/PlaytimePanel.h"
#include "events/RulletChanceData.h"
#include "tests/ui/GameUiFixture.h"
#include "ui/Reward_instance_panel.h"

// The game scene's UI with a table store, the server clock at a fixed time, the three event switches on and
// local saves written into a temporary folder, so a test reads what each save held (Data::pbDic).
class EventShopFixture : public GameUiFixture {
protected:
    static inline const DateTime ServerNow = DateTime(2025, 3, 10, 9, 30, 0);

    void SetUp() override {
        GameUiFixture::SetUp();
        store = std::make_unique<DBManager>();
        server = &GameObject::Create("ServerManager").AddComponent<ServerManager>();
        server->servertime = ServerNow;
        for (const std::string& key : {EventSettings::OPEN, EventSettings::PUZZLE, EventSettings::RULLET}) {
            EventSettings entry;
            entry.eventname = key;
            entry.starttime = DateTime(2025, 3, 1, 0, 0, 0);
            entry.endtime = DateTime(2025, 3, 31, 0, 0, 0);
            entry.onoff = true;
            EventSettings::dic[key] = entry;
        }
        folder = std::filesystem::temp_directory_path() / ("eventshop-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        DataPath::Set(folder.string());
        Data::allowSave = true;
        Random::InitState(7);
    }

    void TearDown() override {
        Data::allowSave = false;
        store.reset();
        EventSettings::ResetForTests();
        LuckyBoxData::ResetForTests();
        RulletChanceData::ResetForTests();
        PlayTimeProductData::ResetForTests();
        PlaytimePanel::isInitialize = false;
        GameUiFixture::TearDown();
        std::filesystem::remove_all(folder);
    }

    // The public record of the last local save, as written: a pending write is finished first.
    static std::string LastSave() {
        LocalSaveWriter::Flush();
        return Data::pbDic.empty() ? std::string() : Data::pbDic.begin()->second;
    }
    static bool Saved(const std::string& fragment) { return LastSave().find(fragment) != std::string::npos; }

    static bool RewardShown() {
        const Reward_instance_panel* panel = Reward_instance_panel::Instance();
        return panel && panel->gameObject().activeInHierarchy();
    }

    static NewUserInfo& User() { return Data::pbData.newUserInfo; }

    std::unique_ptr<DBManager> store;
    ServerManager* server = nullptr;
    std::filesystem::path folder;
};
