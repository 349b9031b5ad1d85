#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "battle/GameManager.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/DataPath.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiInput.h"
#include "growth/AlchemyPanel.h"
#include "growth/CollectionPanel.h"
#include "growth/RelicPanel.h"
#include "guide/UnlockLine.h"
#include "guide/UnlockPop.h"
#include "modes/BossDungeonInfoPanel.h"
#include "modes/GoldDungeonInfoPanel.h"
#include "modes/PvpPop.h"
#include "shop/ADManager.h"
#include "social/ConfigPop.h"
#include "social/NoticePopup.h"
#include "social/RankPop.h"
#include "ui/AlarmRed.h"
#include "ui/GameSceneUi.h"
#include "ui/MainCanvasRef.h"
#include "ui/PopupRef.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

// A clean world with the game scene's UI layer and a game manager, the resources read from content/, and the
// errors of the log collected: a test fails on any error it did not ask for.
class GameUiFixture : public testing::Test {
protected:
    void SetUp() override {
        Debug::SetConsole(false);
        ResetAll();
        // Preferences and saves in a folder of the test's own: a language or a flag one test sets reaches no other.
        static int runs = 0;
        dataFolder = std::filesystem::path(testing::TempDir()) /
                     ("ui-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
        std::filesystem::remove_all(dataFolder);
        std::filesystem::create_directories(dataFolder);
        DataPath::Set(dataFolder.string());
        PlayerPrefs::ResetInstanceForTests();
        Resources::SetRoot(GAME_CONTENT_DIR);
        handler = Debug::AddHandler([this](const std::string& message, const std::string&, LogType type) {
            if (type == LogType::Error) errors.push_back(message);
        });
        manager = &GameObject::Create("GameManager").AddComponent<GameManager>();
        if (buildUi) {
            GameSceneUi::Build();
            registry = PopupRef::inst();
            holder = MainCanvasRef::instance();
            root = UIManager::Instance();
        }
    }

    void TearDown() override {
        if (!expectErrors) {
            for (const std::string& error : errors) ADD_FAILURE() << "logged an error: " << error;
        }
        Debug::RemoveHandler(handler);
        ResetAll();
        PlayerPrefs::ResetInstanceForTests();
        std::filesystem::remove_all(dataFolder);
        Debug::ResetForTests();
    }

    static void ResetAll() {
        Engine::Reset();
        Screen::Reset();
        UiInput::Reset();
        AudioService::Reset();
        UiLayout::ResetForTests();
        Resources::ResetForTests();
        DataPath::ResetForTests();
        Popups::ResetForTests();
        GameManager::ResetStatics();
        UIManager::ResetStatics();
        LanguageManager::ResetForTests();
        AlarmRed::ResetForTests();
        // The stand-ins the UI calls.
        ConfigPop::ResetForTests();
        NoticePopup::ResetForTests();
        RankPop::ResetForTests();
        AlchemyPanel::ResetForTests();
        CollectionPanel::ResetForTests();
        ADManager::ResetForTests();
        UnlockLine::ResetForTests();
        UnlockPop::ResetForTests();
        Data::Reset();
    }

    // Frames of a fixed length; tenths of a second unless told otherwise.
    static void Step(int frames = 1, double seconds = 0.1) {
        for (int i = 0; i < frames; ++i) Engine::Step(seconds);
    }

    int showOrder() const { return registry->showCanvas->sortingOrder; }

    bool buildUi = true;
    // Set by tests that provoke errors; otherwise any error in the log fails the test.
    bool expectErrors = false;
    GameManager* manager = nullptr;
    PopupRef* registry = nullptr;
    MainCanvasRef* holder = nullptr;
    UIManager* root = nullptr;
    std::vector<std::string> errors;

private:
    int handler = 0;
    std::filesystem::path dataFolder;
};
