#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/LoadingManager.h"
#include "app/Scenes.h"
#include "app/ScriptedPlayer.h"
#include "backend/Federation.h"
#include "backend/QuorFunnel.h"
#include "backend/QuorServer.h"
#include "backend/QuorSettings.h"
#include "backend/ServerManager.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/ENV.h"
#include "data/ExcelLoadForService.h"
#include "data/ExcelReader.h"
#include "data/LanguageManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/io/DataPath.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Settings.h"
#include "engine/platform/SignIn.h"
#include "engine/time/DateTime.h"
#include "shop/ADManager.h"
#include "shop/PassQuestFunction.h"
#include "social/Friend.h"
#include "tests/support/DevServerProcess.h"
#include "ui/AlarmRed.h"
#include "ui/TermsPanel.h"

// The real start of a new player against the local backend: a data folder of the test's own, the backend's
// addresses in the settings, the scenes registered and the scripted player that taps through the login.
class NewPlayerStart : public testing::Test {
protected:
    explicit NewPlayerStart(std::string folderPrefix) : folderPrefix(std::move(folderPrefix)) {}

    void SetUp() override {
        ASSERT_TRUE(devserver.Running()) << devserver.StartError();
        Debug::SetConsole(false);
        Engine::Reset();
        ResetStatics();
        folder =
            std::filesystem::temp_directory_path() / (folderPrefix + std::to_string(::getpid()) + "-" +
                                                      testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Launch();
    }

    // The game closed and opened again on the same data folder and backend, as when the player comes back.
    void Relaunch() {
        Engine::Reset();
        ResetStatics();
        Launch();
    }

    void TearDown() override {
        Engine::Reset();
        ResetStatics();
        DataPath::ResetForTests();
        Debug::ResetForTests();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    static void ResetStatics() {
        Settings::ResetForTests();
        ENV::ResetForTests();
        QuorServer::ResetForTests();
        QuorSettings::ResetForTests();
        ServerManager::ResetForTests();
        LoadingManager::ResetForTests();
        TermsPanel::ResetForTests();
        QuorFunnel::ResetForTests();
        Friend::ResetForTests();
        ExcelLoadForService::ResetForTests();
        ExcelReader::ResetForTests();
        DBManager::ResetForTests();
        LanguageManager::ResetForTests();
        AlarmRed::ResetForTests();
        PlayerPrefs::ResetInstanceForTests();
        SignIn::ResetForTests();
        Federation::ResetForTests();
        PassQuestFunction::ResetForTests();
        ADManager::ResetForTests();
        Data::Reset();
        SystemClock::Reset();
    }

    DevServerProcess devserver;
    std::filesystem::path folder;
    ScriptedPlayer* scripted = nullptr;

private:
    // The data folder, the backend's addresses, the scenes and the scripted player of a fresh process.
    void Launch() {
        DataPath::Set(folder.string());
        for (const char* key : {"env.serverUrl", "env.serverUrldev"}) Settings::Set(key, devserver.BaseUrl());
        Settings::Set("env.cdnUrl", devserver.BaseUrl() + "/tables/");
        Scenes::Register();
        GameObject& player = GameObject::Create("ScriptedPlayer");
        Object::DontDestroyOnLoad(player);
        scripted = &player.AddComponent<ScriptedPlayer>();
    }

    std::string folderPrefix;
};
