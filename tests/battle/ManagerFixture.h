/*
 * Gives manager tests a scene in which the outside effects can be counted: stage operations end up
 * as names in a list, and backend saves as a number. SetUp builds the UI scene first, since the
 * manager comes from it, then moves the files to a temporary folder and plugs in the two
 * recorders. TearDown unplugs the backend before the scene goes.
 */
#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "battle/GameManager.h"
#include "battle/IStageLoop.h"
#include "battle/StageChanger.h"
#include "data/DataBackend.h"
#include "engine/io/DataPath.h"
#include "engine/io/PlayerPrefs.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/ui/GameUiFixture.h"

// Records the stage operations the manager forwards.
class RecordingStageLoop final : public Behaviour, public IStageLoop {
public:
    // Holds the names in call order, so a test can check the sequence as well as the number of
    // calls.
    std::vector<std::string> calls;

    void Restart_stage() override { calls.push_back("Restart_stage"); }
    void GameInit() override { calls.push_back("GameInit"); }
    void NextPhase() override { calls.push_back("NextPhase"); }
    void NextStage() override { calls.push_back("NextStage"); }
    void PlayerDead() override { calls.push_back("PlayerDead"); }
    void SetRestTimeZero() override { calls.push_back("SetRestTimeZero"); }
    // This one and the tutorial checks below do nothing and leave no entry, so Count returns 0 for
    // them even after they were called.
    void CheckMonsterCountToRun() override {}
    void SpawnMonster() override { calls.push_back("SpawnMonster"); }
    void SpawnBossMonster() override { calls.push_back("SpawnBossMonster"); }
    void AdventureModeProcess() override { calls.push_back("AdventureModeProcess"); }
    void StageBossModePrecess() override { calls.push_back("StageBossModePrecess"); }
    void tutoStageCheck(int, int) override {}
    void tutoInitStageCheck(int, int, int) override {}
    void StageClearTutorialCheck() override {}
    void StartTutorialCheck() override {}
    void MapSetting() override { calls.push_back("MapSetting"); }

    int Count(const std::string& name) const {
        int n = 0;
        // The comparison adds 1 for an exact match and 0 otherwise.
        for (const std::string& call : calls) n += call == name;
        return n;
    }
};

// Counts the public-record posts of the backend save and answers them at once.
class CountingBackend final : public DataBackend {
public:
    int publicSaves = 0;

    // Loading fails at once, inside the call, so a test that loads takes the offline path without
    // waiting.
    void LoadUserData(const std::string&, Callback, Callback fail) override { fail("offline"); }
    void SaveUserData(const std::string& collectName, const std::string&, Callback ok, Callback) override {
        // Saves to other collections succeed as well but are not counted.
        if (collectName == "data_user_public") ++publicSaves;
        ok("{}");
    }
    void SetUserLevel(Callback, Callback) override {}
    void SaveErrorReport(const std::string&, Callback, Callback) override {}
    std::string UserNickname() const override { return ""; }
};

// The game scene's UI and manager with a recording stage loop, a speed arbiter, saving allowed into a
// temporary folder and a backend that counts the saves.
class ManagerFixture : public GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        DataPath::Set(saveFolder.path);
        // Dropped after the path changes, so an instance made earlier with another folder is not
        // used again.
        PlayerPrefs::ResetInstanceForTests();
        GameObject& loopObject = GameObject::Create("StageLoop");
        loop = &loopObject.AddComponent<RecordingStageLoop>();
        manager->SetStageLoop(loop, *loop);
        arbiter = &GameObject::Create("StageChanger").AddComponent<StageChanger>();
        DataBackend::Install(&backend);
        // Switched on last, when the temporary folder and the counting backend are both in place.
        Data::allowSave = true;
    }

    void TearDown() override {
        // The backend is a member of this fixture and dies with it, so it must not stay installed.
        DataBackend::Install(nullptr);
        GameUiFixture::TearDown();
        PlayerPrefs::ResetInstanceForTests();
    }

    RecordingStageLoop* loop = nullptr;
    StageChanger* arbiter = nullptr;
    CountingBackend backend;
    TempFolder saveFolder;
};
