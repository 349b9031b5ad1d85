#pragma once
#include <cstdint>

#include "battle/IStageLoop.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector3.h"

class GameManager;

// The stage loop of the two stage modes: the stage start, waves of monsters in five lanes with a short rest
// between them, the stage boss and its 20-second timer, the clear and the next stage or chapter, the defeat and
// the loop mode that repeats wave 0 until the player calls the boss. It lives on the game manager's object and
// keeps its state in the manager's fields, where the other battle objects read them.
class StageController final : public Behaviour, public IStageLoop {
public:
    // The preference that keeps the loop mode between runs: "true" or "false".
    static constexpr const char* LoopKey = "isLoop";
    static constexpr int LaneCount = 5;
    // Stage numbers up to this one (1-5) fight waves of exactly FirstStagesWave monsters.
    static constexpr int FirstStagesNumber = 15;
    static constexpr int FirstStagesWave = 3;
    static constexpr int MaxWaveBase = 15;
    static constexpr int StagesPerChapter = 10;
    static constexpr int LastWavePhase = 3;
    static constexpr int BossPhase = 4;
    static constexpr float BossRestSeconds = 6.0f;
    static constexpr float BossSlowMotionAt = 0.3f;
    static constexpr float BossSlowMotion = 0.3f;
    // The pass track whose steps the stage advance catches up, and its last step.
    static constexpr int StagePassTrack = 1;
    static constexpr int StagePassLastStep = 30;

    // The loop on the game manager's object; nullptr when there is none.
    static StageController* Instance() { return instance.Get(); }

    void Restart_stage() override;
    void GameInit() override;
    void NextPhase() override;
    void NextStage() override;
    void PlayerDead() override;
    void SetRestTimeZero() override;
    void CheckMonsterCountToRun() override;
    void SpawnMonster() override;
    void SpawnBossMonster() override;
    void AdventureModeProcess() override;
    void StageBossModePrecess() override;
    void tutoStageCheck(int chapterIndex, int stageIndex) override;
    void tutoInitStageCheck(int chapterIndex, int stageIndex, int phaseIndex) override;
    void StageClearTutorialCheck() override;
    void StartTutorialCheck() override;
    void MapSetting() override;
    // Every monster of the stage back to its pool; the list is emptied.
    void StorageAllMonster();

    // The loop preference as the start sequence reads it: false (and written so) when it is missing.
    static bool ReadLoopPreference();
    // Writes the preference to the store and its file, and the manager's flag.
    static void SetLoop(bool value);

    // The size of a wave at a stage; draws from the random source past stage 1-5.
    static int WaveMonsterCount(int chapter, int stage);
    // Where the i-th monster of a wave stands in lane.
    static Vector3 WaveMonsterPosition(int i, int lane);
    // The tutorial a stage number starts, -1 for none; done tells whether a tutorial is already done.
    template <typename Done>
    static int StageTutorial(int stageNumber, const Done& done);

    void Awake() override;
    void OnDestroy() override;

private:
    GameManager* Manager() const;
    void ShowStageDefeat();
    // After a defeat in the waves: the defeat reward when it is due, else the defeat advice.
    void OfferAfterDefeat();
    static bool TutorialDone(int index);
    void StartStageTutorial(int chapter, int stage);

    static inline ObjectRef<StageController> instance;
};

template <typename Done>
int StageController::StageTutorial(int n, const Done& done) {
    const auto unless = [&done](int tutorial) { return done(tutorial) ? -1 : tutorial; };
    switch (n) {
        case 11:
            return done(68) ? unless(0) : -1;
        case 12:
            return unless(12);
        case 13:
            return unless(90);
        case 14:
            return unless(4);
        case 15:
            return done(18) ? unless(45) : 18;
        case 19:
            return done(25) ? unless(95) : 25;
        case 25:
            return unless(79);
        case 27:
            return unless(82);
        case 29:
            return unless(86);
        case 33:
            return unless(28);
        case 35:
            return unless(38);
        case 37:
            return unless(75);
        case 39:
            return unless(41);
        case 41:
            return unless(120);
        default:
            return n >= 52 ? unless(55) : -1;
    }
}
