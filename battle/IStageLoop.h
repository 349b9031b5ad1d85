#pragma once

// The stage loop that the game manager runs in its two stage modes: waves, loop mode, the stage boss, clear and
// defeat. The game manager keeps the loop's fields and forwards its stage operations here, so the loop lives in
// its own class; the scene builder hands it over with GameManager::SetStageLoop.
class IStageLoop {
public:
    virtual ~IStageLoop() = default;

    virtual void Restart_stage() = 0;
    virtual void GameInit() = 0;
    virtual void NextPhase() = 0;
    virtual void NextStage() = 0;
    virtual void PlayerDead() = 0;
    virtual void SetRestTimeZero() = 0;
    virtual void CheckMonsterCountToRun() = 0;
    virtual void SpawnMonster() = 0;
    virtual void SpawnBossMonster() = 0;
    virtual void AdventureModeProcess() = 0;
    virtual void StageBossModePrecess() = 0;
    virtual void tutoStageCheck(int chapterIndex, int stageIndex) = 0;
    virtual void tutoInitStageCheck(int chapterIndex, int stageIndex, int phaseIndex) = 0;
    virtual void StageClearTutorialCheck() = 0;
    virtual void StartTutorialCheck() = 0;
    virtual void MapSetting() = 0;
};
