#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "battle/IStageLoop.h"
#include "engine/io/DataPath.h"
#include "engine/ui/UiInput.h"
#include "guide/UnlockData.h"
#include "skills/screen/Skill_Object.h"
#include "skills/screen/Skill_select_panel.h"
#include "skills/screen/Skill_slot_object.h"
#include "tests/support/SkillSceneFixture.h"
#include "ui/MainCanvasRef.h"
#include "ui/MenuPanelRegistry.h"

// Counts the stage restarts the game manager passes on.
class RestartCountingLoop final : public Behaviour, public IStageLoop {
public:
    int restarts = 0;

    void Restart_stage() override { ++restarts; }
    void GameInit() override {}
    void NextPhase() override {}
    void NextStage() override {}
    void PlayerDead() override {}
    void SetRestTimeZero() override {}
    void CheckMonsterCountToRun() override {}
    void SpawnMonster() override {}
    void SpawnBossMonster() override {}
    void AdventureModeProcess() override {}
    void StageBossModePrecess() override {}
    void tutoStageCheck(int, int) override {}
    void tutoInitStageCheck(int, int, int) override {}
    void StageClearTutorialCheck() override {}
    void StartTutorialCheck() override {}
    void MapSetting() override {}
};

// The game scene's HUD with the skill screen registered, a recording stage loop and saving allowed into a
// temporary folder, over a save of five skills cast by probes:
//   row 0, id 0   "Puppy Press"  C  level 1, 10 copies
//   row 1, id 1   "Rage"         C  level 3, 0 copies
//   row 2, id 100 "Poison Mist"  B  level 5, 3 copies
//   row 3, id 101 "Shield"       B  not owned
//   row 4, id 200 "Aim Shot"     A  level 100, 150 copies
// Slots 0 to 2 are open (best stage 1-5), slot 3 opens at 2-1 and slot 4 at 3-1.
class SkillScreenFixture : public SkillSceneFixture {
protected:
    void SetUp() override {
        SkillSceneFixture::SetUp();
        folder = std::filesystem::temp_directory_path() / ("skill-screen-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        DataPath::Set(folder.string());
        Data::allowSave = true;
        Skill_select_panel::Register();
        BuildSkillScene();
        BuildHud();
        loop = &GameObject::Create("StageLoop").AddComponent<RestartCountingLoop>();
        manager->SetStageLoop(loop, *loop);

        AddRow(0, "Puppy Press", "C", 1, 10, true);
        AddRow(1, "Rage", "C", 3, 0, true);
        AddRow(100, "Poison Mist", "B", 5, 3, true);
        AddRow(101, "Shield", "B", 0, 0, false);
        AddRow(200, "Aim Shot", "A", 100, 150, true);
        for (std::size_t row = 0; row < 5; ++row) UseProbeFor(row);

        UnlockData::SetRowForTests(UnlockContentType::Skill, 1, 2);
        UnlockData::SetRowForTests(UnlockContentType::Skill1, 1, 2);
        UnlockData::SetRowForTests(UnlockContentType::Skill2, 1, 3);
        UnlockData::SetRowForTests(UnlockContentType::Skill3, 1, 5);
        UnlockData::SetRowForTests(UnlockContentType::Skill4, 2, 1);
        UnlockData::SetRowForTests(UnlockContentType::Skill5, 3, 1);
        auto& user = Data::pbData.newUserInfo;
        user.bestChapter = 1;
        user.bestStage = 5;
        user.userStage = 5;
    }

    void TearDown() override {
        MenuPanelRegistry::Unregister(Skill_select_panel::PanelName);
        UnlockData::ResetForTests();
        Data::allowSave = false;
        DataPath::ResetForTests();
        SkillSceneFixture::TearDown();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    void AddRow(int id, const std::string& name, const std::string& grade, int level, int stock, bool owned) {
        AddSkillRow(id, name, 2, 8).grade = grade;
        UserSkillData& record = Data::pbData.userSkillDataList.back();
        record.level = level;
        record.stock = stock;
        record.isActivated = owned ? 1 : 0;
    }

    // Starts the skill manager on the preset and opens the screen with the bottom menu's skill button.
    void Open(std::vector<int> preset = {0, -1, -1, -1, -1}) {
        SetPreset(std::move(preset));
        skills->InitializeSkill();
        Step();
        ASSERT_TRUE(UiInput::TapButton("bottom_panel/skillButton"));
        panel = Skill_select_panel::Instance();
        ASSERT_NE(panel, nullptr);
        Step();
        ForgetSaves();
    }

    // A finger on the centre of the object: whatever lies in front there takes it.
    static bool TapOn(GameObject& object) { return UiInput::Tap(RectTransform::Of(object).WorldRect().center()); }
    static bool TapOn(Behaviour& widget) { return TapOn(widget.gameObject()); }
    static bool TapButton(const std::string& path) { return UiInput::TapButton("skill_select_panel/" + path); }

    Skill_Object& Card(int row) const { return *panel->skillObjectList[static_cast<std::size_t>(row)]; }
    Skill_slot_object& Cell(int slot) const { return *panel->skillSlotObjectList[static_cast<std::size_t>(slot)]; }
    static UserSkillData& Owned(int row) { return Data::pbData.userSkillDataList[static_cast<std::size_t>(row)]; }
    static std::vector<int> Preset() {
        const auto& user = Data::pbData.newUserInfo;
        return user.presetInfoList[static_cast<std::size_t>(user.currentPresetIndex)].skillIndexList;
    }
    bool InfoShown() const { return panel->skillInfoPanel->activeSelf(); }
    bool Mounting() const { return panel->panelState == Skill_select_panel::PanelState::Mount; }
    static std::string TextOf(const ObjectRef<TextMeshPro_OutlineObject>& widget) { return widget->text->text; }
    std::string Notice() const {
        return root->simpleNoticeImage->activeSelf() ? root->simpleNoticeText->text : std::string();
    }
    int Restarts() const { return loop->restarts; }

    // The local save since the last ForgetSaves; empty when nothing was saved.
    static void ForgetSaves() { Data::pbDic.clear(); }
    static std::string Saved() { return Data::pbDic.empty() ? std::string() : Data::pbDic.begin()->second; }

    std::filesystem::path folder;
    RestartCountingLoop* loop = nullptr;
    Skill_select_panel* panel = nullptr;
};
