#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Scenes.h"
#include "backend/EventSettings.h"
#include "backend/QuorServer.h"
#include "backend/ServerManager.h"
#include "battle/GameManager.h"
#include "battle/Player.h"
#include "bench/MidGameSave.h"
#include "bench/PackedTables.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/DataBackend.h"
#include "data/ExcelReader.h"
#include "data/NewUserPuppyInfo.h"
#include "data/UserAccessoryData.h"
#include "data/UserArmorData.h"
#include "data/UserCollectionData.h"
#include "data/UserMateData.h"
#include "data/UserSkillData.h"
#include "data/UserWeaponData.h"
#include "data/tables/TableStep.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/random/Random.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiInput.h"
#include "guide/TutorialQuestManager.h"
#include "guide/UnlockLine.h"
#include "guide/UnlockPop.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

// The game scene as the game builds it on the game's own tables, for a player of the mid-game save at a chosen
// stage, without a backend: saves are taken, none is loaded.
class GameSceneFixture : public testing::Test {
protected:
    class OfflineBackend final : public DataBackend {
    public:
        void LoadUserData(const std::string&, Callback, Callback fail) override { fail("offline"); }
        void SaveUserData(const std::string&, const std::string&, Callback ok, Callback) override {
            if (ok) ok("{}");
        }
        void SetUserLevel(Callback, Callback) override {}
        void SaveErrorReport(const std::string&, Callback, Callback) override {}
        std::string UserNickname() const override { return "walker"; }
    };

    static constexpr double Frame = 1.0 / 60.0;
    static constexpr int FieldChapter = 5;
    static constexpr int FieldStage = 1;

    void SetUp() override {
        Debug::SetConsole(false);
        Reset();
        Random::InitState(5);
        store = std::make_unique<DBManager>();
        TableStep::SetFailureHandler([](const std::string&, TableStep::Action) {});
        ASSERT_TRUE(ReadPackedTables());
        Resources::SetRoot(GAME_CONTENT_DIR);
    }
    void TearDown() override {
        DataBackend::Install(nullptr);
        Reset();
        TableStep::SetFailureHandler({});
        store.reset();
        Debug::ResetForTests();
    }

    // The scene a few seconds in with the best stage at chapter-stage, no pop-up open. The party fights at 5-1,
    // where the save's party neither sweeps through stage after stage nor falls, so the frames stay few and light.
    void Build(int chapter, int stage) {
        Data::pbData = MidGameSave();
        NewUserInfo& user = Data::pbData.newUserInfo;
        user.bestChapter = chapter;
        user.bestStage = stage;
        user.userChapter = FieldChapter;
        user.userStage = FieldStage;
        // The package offers the HUD shows once were shown long ago.
        user.isShowFirstPurchase = user.isShowHardPack = user.isShowSuperPack = user.isShowMatePack = true;
        PrepareSave(user);
        for (const auto& complete : {&UserCollectionData::SetDefault, &UserAccessoryData::SetDefault,
                                     &UserArmorData::SetDefault, &UserWeaponData::SetDefault, &UserMateData::SetDefault,
                                     &UserSkillData::SetDefault, &NewUserPuppyInfo::SetDefault}) {
            complete({});
        }
        DataBackend::Install(&backend);
        Scenes::Register();
        Scenes::BuildGame();
        ASSERT_NE(GameManager::Instance(), nullptr);
        StepSeconds(3.0);
        CloseEveryPopup();
    }

    // What a fixture of its own changes in the save before the scene is built.
    virtual void PrepareSave(NewUserInfo&) {}

    static void Reset() {
        Engine::Reset();
        Screen::Reset();
        UiInput::Reset();
        UiLayout::ResetForTests();
        Popups::ResetForTests();
        GameManager::ResetStatics();
        UIManager::ResetStatics();
        Player::ResetStatics();
        UnlockLine::ResetForTests();
        UnlockPop::ResetForTests();
        Data::Reset();
        ExcelReader::ResetForTests();
        Resources::ResetForTests();
        Settings::ResetForTests();
        QuorServer::ResetForTests();
        ServerManager::ResetForTests();
        EventSettings::ResetForTests();
        TutorialQuestManager::ResetForTests();
    }

    // Every open pop-up goes, the ones shown above everything too, and the bottom-menu panel closes.
    static void CloseEveryPopup(double settle = 1.0) {
        Popups::CloseAll();
        PopupRef* registry = PopupRef::inst();
        for (const PopupRegistry::Entry& entry : PopupRegistry::Entries()) {
            Popups* popup = registry ? registry->Existing(entry.name) : nullptr;
            if (popup && popup->gameObject().activeSelf()) popup->Hide();
        }
        if (UIManager* root = UIManager::Instance()) root->CloseBottomPanel();
        StepSeconds(settle);
    }

    static void StepSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Frame + 0.5); ++i) Engine::Step(Frame);
    }

    static bool Shown(std::string_view popup) {
        PopupRef* registry = PopupRef::inst();
        Popups* shown = registry ? registry->Existing(popup) : nullptr;
        return shown && shown->state == PopupState::Show;
    }

    std::unique_ptr<DBManager> store;
    OfflineBackend backend;
};
