#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <stack>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/RoutineHandle.h"
#include "engine/time/DateTime.h"

class Boss_devil_dog;
class Canvas;
class GoldDungeonObject;
class IStageLoop;
class Map;
class MateRescueDungeonObject;
class Monster;
class OrthoCamera;
class RunEffectBg;
class SkillManager;
class SummonManager;

// The object of the game scene that owns the frame: the game mode and its per-frame process, the world scroll,
// the speed and pause claim applied to the engine's time scale, the start sequence, the play-time counters and
// auto-save marks, the advertisement-buff timers, the back-key stack, delayed actions and the weighted pick.
// The stage loop of the two stage modes is its own class (IStageLoop); its fields live here, where the other
// battle objects read them.
class GameManager : public Behaviour {
public:
    enum class GAMEMODE {
        STAGEMODE = 0,
        STAGEBOSSMODE = 1,
        GOLDMODE = 2,
        BOSSMODE = 3,
        MYSTERY = 4,
        BUDDY = 5,
        PVP = 6,
        MINIGAME_TREASURE = 7,
        MINIGAME_CONCENTRATION = 8,
        MINIGAME_RECRUIT = 9,
        MINIGAME_DRAWING = 10,
    };

    // Takes the back key: true when it handled it, false when it had nothing left to close.
    using BackKeyEntry = std::function<bool(bool isUserCommand)>;

    static constexpr int32_t user_max_level = 300;
    static constexpr int32_t PRODUCT_MAX_LEVEL = 100;
    static constexpr float PLAYER_DEFAULT_MOVE_SPEED = 5.0f;
    static constexpr float MONSTER_DEFAULT_MOVE_SPEED = 0.55f;
    static constexpr int32_t PUPPY_UPGRADE_COST_INTERVAL = 2;
    static constexpr int32_t MATE_UPGRADE_COST_INTERVAL = 2;
    static constexpr int32_t SKILL_UPGRADE_COST_INTERVAL = 2;
    static constexpr int32_t EQUIPMENT_UPGRADE_COST_INTERVAL = 2;
    static constexpr float BOSS_TIME_LIMIT = 20.0f;
    static constexpr int32_t MaxRelatioshipLevel = 10;
    // The engine time scale while the pause is claimed: scaled time all but stands still.
    static constexpr float PAUSED_TIME_SCALE = 0.000001f;

    ObjectRef<SkillManager> skillManager;
    ObjectRef<SummonManager> summonManager;
    GAMEMODE currentGameMode = GAMEMODE::STAGEMODE;
    ObjectRef<Map> contentsMap;
    // Cameras are objects switched on and off.
    ObjectRef<GameObject> contentsCamera;
    ObjectRef<GameObject> mainCamera;
    ObjectRef<Map> map;
    int mapIndex = -1;
    std::vector<float> adBuffTimeArray = std::vector<float>(3, 0.0f);
    ObjectRef<Boss_devil_dog> devil_dog;
    ObjectRef<GoldDungeonObject> goldDungeonObject;
    ObjectRef<MateRescueDungeonObject> mateRescueDungeon;
    bool bPaused = false;
    std::function<void()> gameProcess;
    bool isRun = false;
    ObjectRef<RunEffectBg> adventureRunEffect;
    ObjectRef<RunEffectBg> bossRunEffect;
    bool isLoop = false;
    int currentPhase = 0;
    std::vector<ObjectRef<Monster>> aliveMonsterList;
    std::vector<ObjectRef<Monster>> mysteryMonsterList;
    float restTime = 0;
    float bossTimeLimit = 0;
    float mysteryMonsterSpawnDelay = 0;
    TimeSpan currentPlayTime;
    TimeSpan currentPackageTime;
    float timescale = 1;
    bool startSequence = false;
    std::vector<float> day1MailPresentTimelist = {300, 600, 900, 1200, 1500, 1800};
    std::vector<int32_t> day1mailItemIndex = {3, 3, 0, 0, 2, 2};
    std::vector<int32_t> savetimelist = {0, 180, 180, 180, 180, 180};
    int32_t saveTimeIndex = 0;
    float nextTime = 0;
    float timeCount = 60;
    int32_t killCount = 0;
    bool isKillCountStart = false;
    int32_t getExp = 0;
    int64_t getGold = 0;
    bool processstop = false;
    int nextMapIndex = 0;

    // Kept for the whole run, across loads of the game scene.
    static inline std::map<std::string, ObjectRef<GameObject>> cameraDic;
    static inline std::stack<BackKeyEntry> backKeyStack;
    static inline bool pauseClaim = false;
    static inline bool toDayConnect = false;
    static inline bool equipFirst = false;

    // The manager set when it was created; nullptr once it is gone.
    static GameManager* Instance() { return instance.Get(); }

    // The stage loop this manager forwards its stage operations to; it must live on owner's object.
    void SetStageLoop(IStageLoop* loop, Behaviour& owner);
    IStageLoop* StageLoop() const;

    // Mode switch: 0 to 6; other numbers only store the monsters and refill the party.
    void ChangeGameMode(int index);
    void MoveObjects(float speed);
    void SetActiveCamera(GameObject* cam);
    // The view of the contents camera, through which the dungeon and PvP screens place what follows the field;
    // nullptr without one.
    const OrthoCamera* ContentsView() const;
    static void ForcePause(bool value);
    Canvas* mainCanvas() const;
    int MapIndex() const { return mapIndex; }
    static void ShowLevelUp();
    void MysteryMonsterLevelUp(int nextLevel);
    void Re_login();
    void ChangeAdventureBgm() {}
    void PushNotification() {}
    static bool Isphs();
    bool IsOBT() const;

    // The stage loop (forwarded to IStageLoop; nothing without one).
    void Restart_stage();
    void GameInit();
    void NextPhase();
    void NextStage();
    void PlayerDead();
    void SetRestTimeZero();
    void CheckMonsterCountToRun();
    void SpawnMonster();
    void SpawnBossMonster();
    void AdventureModeProcess();
    void StageBossModePrecess();
    void tutoStageCheck(int chapterIndex, int stageIndex);
    void tutoInitStageCheck(int chapterIndex, int stageIndex, int phaseIndex);
    void StageClearTutorialCheck();
    void StartTutorialCheck();
    void MapSetting();
    void StorageAllMonster();
    void StorageAllMysteryMonster();

    // Mode set-ups and the dungeon and PvP processes.
    void InitializeStageMode();
    void IntializeGoldMode();
    void IntializeBossMode();
    void InitializeMysteryMode();
    void InitializeMateRescueMode();
    void InitializePvpMode();
    void InitDamageText();
    void GoldDungeonModeProcess();
    void BossModeProcess();
    void MysteryDungeonModeProcess();
    void MateRescueDungeonModeProcess();
    void PvpModeProcess();
    void MysterySpawnMonster();

    // Counters, auto-save, buffs, presents, review, notices.
    void CheckAutoSaveTime();
    void SetNextSaveTime();
    void SetTime();
    void Day1MailPresent();
    static void ReviewCheck();
    void ShowingPopups();
    Routine NoticePop(int stage);
    Routine EventPop();
    void CheckExperienceTime();
    void GetExperienceAdRemove();
    void AddKillCount();
    void MosterKillCount();
    void SaveTest();
    void LoadTest();
    void UpdateAdBuffTimers();
    // Seconds left of advertisement buff kind (gold 0, attack 1, experience 2); 0 without a manager.
    static float AdBuffTimeLeft(int kind);

    // Pushes action one frame later, so a back key handled in the frame of the push never reaches it.
    static void AddBackKeyAction(BackKeyEntry action);
    // Pops and invokes entries until one returns true. A stack that runs empty asks whether to quit in the stage
    // and stage-boss modes and does nothing in the others.
    static void BackKeyAction(bool isUserCommand);
    // Runs act after count frames, from a routine on the manager: count 0 or less runs it inside the call. Lost
    // when there is no manager or it goes away first.
    static void DelayFrameAction(std::function<void()> act, int count);
    // Weighted pick: the index of the entry the draw falls in, -1 on a miss. With max100 the entries are percent
    // of 100 and what they leave is a miss; otherwise the total is their sum.
    static int GetChance(const std::vector<float>& chancelist, bool max100);
    // The same with the draw r given, from 0 to the total (both included); for callers that draw elsewhere.
    static int GetChanceAt(const std::vector<float>& chancelist, bool max100, float r);

    // The stage or the stage boss: the modes in which the bottom menu and the exit question work.
    bool IsNormalPlay() const { return static_cast<int>(currentGameMode) <= static_cast<int>(GAMEMODE::STAGEBOSSMODE); }
    int Mode() const { return static_cast<int>(currentGameMode); }

    // Called with the name of each step of the frame loop as it ends, for tracing a frame.
    static inline std::function<void(const char* step)> frameStepTrace;

    // The statics as a fresh run has them.
    static void ResetStatics();

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

protected:
    void OnAttach() override;

private:
    Routine StartSequence();
    Routine DelayPlayerInit();
    Routine ScheduledStageModeStart();
    Routine ServerTimeRefresh();
    void Trace(const char* step) const;
    void PrepareModeSwitch();
    void FinishModeSwitch();
    void ApplyModeToHud(int index);
    void MovePartyTo(float x, float y, float z);
    void ShowContentsMap(int mapNumber);

    IStageLoop* stageLoop = nullptr;
    ObjectRef<Behaviour> stageLoopOwner;
    RoutineHandle pendingStageModeStart;
    static inline ObjectRef<GameManager> instance;
};
