#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/EventSettings.h"
#include "battle/BattleScene.h"
#include "battle/Damage_text.h"
#include "battle/GameManager.h"
#include "battle/Heal_text.h"
#include "battle/ObjectpoolManager.h"
#include "battle/Player.h"
#include "battle/StageChanger.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/io/Resources.h"
#include "engine/random/Random.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiInput.h"
#include "events/DailyQuestPanel.h"
#include "events/PuzzleEventPop.h"
#include "events/StartMissionPop.h"
#include "guide/TutorialManager.h"
#include "guide/TutorialQuestManager.h"
#include "guide/UnlockLine.h"
#include "guide/UnlockPop.h"
#include "modes/BossDungeonBattlePanel.h"
#include "modes/MysteryDungeonBattlePanel.h"
#include "shop/PassQuestFunction.h"
#include "skills/SkillManager.h"
#include "social/ConfigPop.h"
#include "ui/AlarmRed.h"
#include "ui/CanvasRef_Sort_5.h"
#include "ui/GameSceneUi.h"
#include "ui/Game_panel.h"
#include "ui/Popups.h"
#include "ui/Top_panel.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

// A clean world with the resources read from content/, a fixed seed and an empty table store, from which a test
// builds the part of the game scene it needs the way the scene builder does: the game manager, the HUD, the pools,
// the party and the services the battle reports to. Time goes forward only by stepping the engine.
class BattleSceneFixture : public testing::Test {
protected:
    static constexpr double Frame = 1.0 / 60.0;

    explicit BattleSceneFixture(int seed = 7) : seed(seed) {}

    void SetUp() override {
        Debug::SetConsole(false);
        ResetAll();
        Resources::SetRoot(GAME_CONTENT_DIR);
        Random::InitState(seed);
        store = std::make_unique<DBManager>();
        // A player past the tutorial, whose lessons would pause the scene; a test of a lesson clears its own.
        Data::pbData.newUserInfo.tutorialClearList.assign(std::begin(TutorialManager::Segments),
                                                          std::end(TutorialManager::Segments));
    }

    void TearDown() override {
        ResetAll();
        store.reset();
        Debug::ResetForTests();
    }

    static void ResetAll() {
        Engine::Reset();
        Screen::Reset();
        UiInput::Reset();
        AudioService::Reset();
        UiLayout::ResetForTests();
        Resources::ResetForTests();
        Popups::ResetForTests();
        GameManager::ResetStatics();
        UIManager::ResetStatics();
        Player::ResetStatics();
        LanguageManager::ResetForTests();
        AlarmRed::ResetForTests();
        UnlockLine::ResetForTests();
        UnlockPop::ResetForTests();
        EventSettings::ResetForTests();
        ConfigPop::ResetForTests();
        TutorialQuestManager::ResetForTests();
        PassQuestFunction::ResetForTests();
        Data::Reset();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Engine::Step(Frame);
    }
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds / Frame + 0.5)); }

    // The game manager with the scene's tagged skill manager. A dormant one (disabled) runs no frame loop of its
    // own (no mode switch, no timers) but answers every call the battle makes and hosts routines, as after its
    // start sequence.
    GameManager& BuildManager(bool running = true) {
        GameObject& skillObject = GameObject::Create("SkillManager");
        skillObject.tag = "SkillManager";
        skills = &skillObject.AddComponent<SkillManager>();
        GameObject& object = GameObject::Create("GameManager");
        object.SetActive(false);
        manager = &object.AddComponent<GameManager>();
        if (!running) {
            manager->SetEnabled(false);
            manager->skillManager = skills;
            manager->startSequence = true;
        }
        object.SetActive(true);
        speed = &GameObject::Create("StageChanger").AddComponent<StageChanger>();
        return *manager;
    }

    // The canvases, the UI root, the top bar, the power toast and the game panel with its boss bars.
    void BuildHud() {
        GameSceneUi::Build();
        GameObject::Instantiate(Game_panel::Template, &CanvasRef_Sort_5::inst()->gameObject());
        root = UIManager::Instance();
        top = Top_panel::Instance();
        hud = Game_panel::Instance();
    }

    ObjectpoolManager& BuildPools() { return *(pools = &BattleScene::BuildPools()); }

    Player& BuildParty(Vector3 at = {-1.35f, 0.0f, 0.0f}) { return *(party = &BattleScene::BuildParty(at)); }

    // The owners of the quest, mission and dungeon counts the battle reports to.
    void BuildServices() {
        GameObject& services = GameObject::Create("Services");
        dailyQuests = &services.AddComponent<DailyQuestPanel>();
        startMissions = &services.AddComponent<StartMissionPop>();
        mysteryPanel = &services.AddComponent<MysteryDungeonBattlePanel>();
        bossPanel = &services.AddComponent<BossDungeonBattlePanel>();
    }

    // The texts of the floating numbers of kind T (Damage_text or Heal_text) now shown; the damage pool's spares
    // wait active with no text.
    template <typename T>
    static std::vector<std::string> ShownNumbers() {
        std::vector<std::string> texts;
        for (T* number : Object::FindObjectsOfType<T>()) {
            if (!number->gameObject().activeInHierarchy()) continue;
            if constexpr (std::is_same_v<T, Damage_text>) {
                if (number->damageValueText && !number->damageValueText->text.empty())
                    texts.push_back(number->damageValueText->text);
            } else {
                if (number->valueText) texts.push_back(number->valueText->text);
            }
        }
        return texts;
    }

    int seed;
    std::unique_ptr<DBManager> store;
    GameManager* manager = nullptr;
    SkillManager* skills = nullptr;
    StageChanger* speed = nullptr;
    UIManager* root = nullptr;
    Top_panel* top = nullptr;
    Game_panel* hud = nullptr;
    ObjectpoolManager* pools = nullptr;
    Player* party = nullptr;
    DailyQuestPanel* dailyQuests = nullptr;
    StartMissionPop* startMissions = nullptr;
    MysteryDungeonBattlePanel* mysteryPanel = nullptr;
    BossDungeonBattlePanel* bossPanel = nullptr;
};
