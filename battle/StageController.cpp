/*
 * Drives the stage loop: waves of monsters, a rest between them, the boss fight, and the move to
 * the next or previous stage. The state lives in the GameManager on the same object and in the
 * saved user info; this class mostly reads and changes those. AdventureModeProcess and
 * StageBossModePrecess advance the loop by one frame's time, and both go on through NextPhase,
 * which calls NextStage when a stage is finished. In both, restTime is -1 while no rest has begun,
 * positive while one runs, and between the two once it has run out.
 */
#include "battle/StageController.h"

#include <algorithm>
#include <cmath>

#include "backend/QuorFunnel.h"
#include "battle/Boss_devil_dog.h"
#include "battle/ClearPanel.h"
#include "battle/DeadPanel.h"
#include "battle/DeadRewardPop.h"
#include "battle/GameManager.h"
#include "battle/Main_Character.h"
#include "battle/Map.h"
#include "battle/Monster.h"
#include "battle/ObjectpoolManager.h"
#include "battle/Player.h"
#include "battle/RunEffectBg.h"
#include "battle/StageChanger.h"
#include "battle/StageDeadPanel.h"
#include "data/Data.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "events/DailyQuestPanel.h"
#include "guide/TutorialManager.h"
#include "guide/TutorialQuestManager.h"
#include "guide/UnlockPop.h"
#include "minigames/DronePanel.h"
#include "modes/MateRescueDungeonObject.h"
#include "modes/MysteryDungeonBattlePanel.h"
#include "shop/PassQuestFunction.h"
#include "skills/PassiveManager.h"
#include "skills/SkillManager.h"
#include "social/Friend.h"
#include "ui/Game_panel.h"
#include "ui/MainCanvasRef.h"
#include "ui/PopupRef.h"
#include "ui/ScreenBreakPanel.h"
#include "ui/Top_panel.h"
#include "ui/UIManager.h"
#include "ui/Uianimation_contorller.h"

namespace {
NewUserInfo& User() {
    return Data::pbData.newUserInfo;
}

void StageTextUpdate() {
    if (Game_panel* hud = Game_panel::Instance()) hud->StageTextUpdate(User().userChapter, User().userStage);
}

void SetStageGuage(float value) {
    if (Game_panel* hud = Game_panel::Instance()) hud->SetStageGuage(value);
}

void CheckGamePanelSystemUnLocked() {
    if (Game_panel* hud = Game_panel::Instance()) hud->CheckSystemUnlocked(User().userChapter, User().userStage);
}

void HideClearPanel() {
    if (ClearPanel* panel = ClearPanel::Instance()) panel->gameObject().SetActive(false);
}

void SetRunEffect(GameManager& manager) {
    if (RunEffectBg* effect = manager.adventureRunEffect.Get()) effect->SetEffectLoop(manager.isRun);
}
}  // namespace

void StageController::Awake() {
    instance = this;
    if (GameManager* manager = GetComponent<GameManager>()) manager->SetStageLoop(this, *this);
}

// Unregisters only while the manager still points at this controller, so another one registered
// since then stays in place.
void StageController::OnDestroy() {
    if (GameManager* manager = GetComponent<GameManager>(); manager && manager->StageLoop() == this)
        manager->SetStageLoop(nullptr, *this);
}

GameManager* StageController::Manager() const {
    return GetComponent<GameManager>();
}

// The first read stores "false", so the key exists from then on. Any stored text other than "true"
// counts as off.
bool StageController::ReadLoopPreference() {
    PlayerPrefs& prefs = PlayerPrefs::Instance();
    if (prefs.HasKey(LoopKey)) return prefs.GetString(LoopKey) == "true";
    prefs.SetString(LoopKey, "false");
    prefs.Save();
    return false;
}

// Changes the saved preference and the running manager together, so the loop takes effect without
// a reload.
void StageController::SetLoop(bool value) {
    PlayerPrefs& prefs = PlayerPrefs::Instance();
    prefs.SetString(LoopKey, value ? "true" : "false");
    prefs.Save();
    if (GameManager* manager = GameManager::Instance()) manager->isLoop = value;
}

void StageController::StorageAllMonster() {
    GameManager* manager = Manager();
    if (!manager) return;
    ObjectpoolManager* pools = ObjectpoolManager::Instance();
    for (const ObjectRef<Monster>& entry : manager->aliveMonsterList) {
        if (Monster* monster = entry.Get(); monster && pools) pools->Enqueue_Monster(monster->gameObject());
    }
    manager->aliveMonsterList.clear();
}

// The old monsters must go back to the pool before GameInit, because it puts the new wave or boss
// in the same list, which StorageAllMonster empties.
void StageController::Restart_stage() {
    StorageAllMonster();
    GameInit();
    HideClearPanel();
    if (UIManager* root = UIManager::Instance()) root->Cover_animation();
    if (Player* party = Player::Instance()) party->PlayerInit();
}

// Sets up the field for the current mode. Only the stage and stage boss modes spawn monsters here;
// other modes get just the shared steps: party, speed, life and interface.
void StageController::GameInit() {
    GameManager* manager = Manager();
    if (!manager) return;
    if (ScreenBreakPanel* cracks = ScreenBreakPanel::Instance()) cracks->InitPanel();
    Player* party = Player::Instance();
    if (party) {
        party->CharacterInit();
        party->SetRunable(true);
    }
    Game_panel* hud = Game_panel::Instance();
    if (manager->currentGameMode == GameManager::GAMEMODE::STAGEBOSSMODE) {
        if (hud && hud->bossTimerGuage) hud->bossTimerGuage->SetFillAmount(1.0f);
        manager->bossTimeLimit = GameManager::BOSS_TIME_LIMIT;
        SpawnBossMonster();
        manager->restTime = -1;
    } else if (manager->currentGameMode == GameManager::GAMEMODE::STAGEMODE) {
        manager->currentPhase = 0;
        SetStageGuage(static_cast<float>(manager->currentPhase) * 0.25f);
        StageTextUpdate();
        MapSetting();
        SpawnMonster();
        // Marks that no rest has begun, so clearing this wave starts a fresh one.
        manager->restTime = -1;
    }
    // Ends a slow motion left over from a boss fight.
    StageChanger::SetGameSpeed(1);
    if (party) party->RecoveryPlayerLife(1.0f);
    if (UIManager* root = UIManager::Instance()) {
        root->InitializeMainUi();
        if (root->animation_contorller) root->animation_contorller->StopCameraShake();
    }
    CheckGamePanelSystemUnLocked();
    manager->ShowingPopups();
    if (Friend* friends = Friend::Instance()) friends->CheckReceivedRequestFriendList();
}

// The first stages have a fixed size. After them the size is random from a to one and a half times
// a, and the upper argument is exclusive, hence the + 1. Chapter 3 gives a = 8 if MaxWaveBase
// allows it, so 8 to 12 monsters.
int StageController::WaveMonsterCount(int chapter, int stage) {
    if (chapter * StagesPerChapter + stage <= FirstStagesNumber) return FirstStagesWave;
    const int a = std::min(chapter + 5, MaxWaveBase);
    return Random::Range(a, static_cast<int>(std::floor(1.5 * a)) + 1);
}

// Each monster stands further right than the one before, whatever its lane. The lane sets height
// and depth: monster 0 in lane 2 is placed at (8.0, 1.8, -0.8). The small depth step per row keeps
// monsters of one lane in neighbouring rows from sharing a depth.
Vector3 StageController::WaveMonsterPosition(int i, int lane) {
    const int row = i / LaneCount;
    return {8.0f + 0.25f * static_cast<float>(i) + 0.5f * static_cast<float>(row),
            1.6f + 0.1f * static_cast<float>(lane),
            -1.0f + 0.1f * static_cast<float>(lane) + 0.01f * static_cast<float>(row)};
}

void StageController::SpawnMonster() {
    GameManager* manager = Manager();
    ObjectpoolManager* pools = ObjectpoolManager::Instance();
    if (!manager || !pools) return;
    const int count = WaveMonsterCount(User().userChapter, User().userStage);
    bool taken[LaneCount] = {};
    for (int i = 0; i < count; ++i) {
        // Each group of LaneCount monsters uses a lane at most once. Clearing the marks at the
        // start of a group leaves a free lane for every draw, so the redraw loop below can end.
        if (i % LaneCount == 0) std::fill(std::begin(taken), std::end(taken), false);
        int lane = Random::Range(0, LaneCount);
        while (taken[lane]) lane = Random::Range(0, LaneCount);
        Monster* monster = pools->Get_monster(WaveMonsterPosition(i, lane)).GetComponent<Monster>();
        if (!monster) continue;
        manager->aliveMonsterList.emplace_back(monster);
        monster->MonsterInit();
        taken[lane] = true;
    }
}

void StageController::SpawnBossMonster() {
    GameManager* manager = Manager();
    ObjectpoolManager* pools = ObjectpoolManager::Instance();
    if (!manager || !pools) return;
    Monster* boss = pools->Get_monster({8.0f, 1.8f, 0.0f}).GetComponent<Monster>();
    if (!boss) return;
    // Set before MonsterInit, so the monster already counts as a boss while it initializes.
    boss->isBoss = true;
    manager->aliveMonsterList.emplace_back(boss);
    boss->MonsterInit();
}

// One frame of the wave mode: count down a running rest, else tidy the list, start a rest when no
// monster is left alive, and after that rest bring on the next wave.
void StageController::AdventureModeProcess() {
    GameManager* manager = Manager();
    if (!manager) return;
    SetRunEffect(*manager);
    if (manager->restTime > 0) {
        manager->restTime -= Time::deltaTime();
        return;
    }
    int alive = 0;
    auto& list = manager->aliveMonsterList;
    for (size_t i = 0; i < list.size();) {
        Monster* monster = list[i].Get();
        // A monster that no longer exists leaves the wave unreliable, so the stage starts over.
        // The return is required because Restart_stage empties and refills the list being walked.
        if (!monster) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            Restart_stage();
            return;
        }
        // Life and presence are judged apart: a monster with no life that is still active stays
        // listed but does not hold up the end of the wave.
        if (monster->monsterCurrentLife > 0) ++alive;
        if (!monster->gameObject().activeSelf())
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    if (alive > 0) return;
    // The first frame without living monsters only sets the rest length, which the main
    // character's unit can influence; -1 is passed when there is none.
    if (manager->restTime <= -1) {
        int unit = -1;
        if (Player* party = Player::Instance(); party && party->mainCharacter) unit = party->mainCharacter->UnitIndex();
        manager->restTime = PassiveManager::WaveRestTimeCheck(unit, 0);
        return;
    }
    if (Player* party = Player::Instance()) party->CharacterInit();
    // In loop mode the phase stays as it is, so the same phase gets another wave.
    if (!manager->isLoop) NextPhase();
    if (manager->currentPhase != BossPhase) SpawnMonster();
    manager->restTime = -1;
}

// Moves one phase on, or into the boss fight, or to the next stage. stageSkip shortens the stage:
// with 0 it is finished from phase 4, with 1 from phase 3, and the boss comes correspondingly
// earlier.
void StageController::NextPhase() {
    GameManager* manager = Manager();
    if (!manager) return;
    StageChanger::SetGameSpeed(1);
    StorageAllMonster();
    const int p = manager->currentPhase;
    manager->currentPhase = p + 1;
    const int skip = User().stageSkip;
    if (p + skip == LastWavePhase) {
        manager->ChangeGameMode(1);
    } else if (p + 1 >= 5 - skip) {
        NextStage();
        if (DailyQuestPanel* quests = DailyQuestPanel::inst()) quests->DailyQuestUpdate(3, 1);
        manager->ChangeGameMode(0);
    }
    tutoStageCheck(User().bestChapter, User().bestStage);
    // Reads currentPhase again because NextStage may have reset it to 0. With a skip of 1 a new
    // stage then starts at 0.25 on the gauge.
    SetStageGuage(static_cast<float>(manager->currentPhase + skip) * 0.25f);
}

// Advances the player's stage, raises the best stage if it was passed, catches the stage pass up,
// then saves and refreshes the interface.
void StageController::NextStage() {
    GameManager* manager = Manager();
    if (!manager) return;
    NewUserInfo& user = User();
    StageClearTutorialCheck();
    manager->currentPhase = 0;
    // The end is logged before the stage number changes and the start after it, so each call sees
    // its own stage.
    if (QuorFunnel::inst()) QuorFunnel::LogPlayEnd();
    user.userStage += 1;
    if (user.userStage > StagesPerChapter) {
        user.userStage = 1;
        user.userChapter += 1;
    }
    if (QuorFunnel::inst()) QuorFunnel::LogPlayStart();
    // Chapter is compared first, then stage, so clearing an older stage again leaves the best one
    // alone. The drone check runs only when a new best chapter is reached.
    if (user.bestChapter < user.userChapter) {
        user.bestChapter = user.userChapter;
        user.bestStage = user.userStage;
        if (DronePanel* drone = DronePanel::inst()) drone->FlightInspection();
    } else if (user.userChapter == user.bestChapter && user.bestStage < user.userStage) {
        user.bestStage = user.userStage;
    }
    // Each catch-up step must move the track on; a step that does not (a quest of another kind, a short step
    // list) ends the catch-up instead of spinning, and the track never runs past its last step.
    const int best = user.bestChapter * StagesPerChapter + user.bestStage;
    for (int guard = 0; guard < StagePassLastStep; ++guard) {
        // Checked on every pass, since AddProgress may change the list.
        if (static_cast<int>(user.passSaveList.size()) <= StagePassTrack) break;
        const int step = user.passSaveList[StagePassTrack].nowStep;
        if (step > StagePassLastStep) break;
        const PassQuestFunction::PassQuestInfo quest = PassQuestFunction::GetPassQuestInfo(StagePassTrack, step);
        if (best < quest.goal) break;
        PassQuestFunction::AddProgress(PassQuestFunction::PassQuestType::STAGE, best);
        if (user.passSaveList[StagePassTrack].nowStep == step) break;
    }
    UnlockPop::CheckUnlock();
    if (Top_panel* top = Top_panel::Instance()) top->SetNextStepText();
    MapSetting();
    // Saving comes after the stage, pass and unlock steps, so their changes to the saved data go
    // out together.
    Data::SaveLocal();
    StageTextUpdate();
    CheckGamePanelSystemUnLocked();
    if (SkillManager* skills = manager->skillManager.Get()) skills->InitializeSlotUi(true);
}

void StageController::ShowStageDefeat() {
    PopupRef* registry = PopupRef::inst();
    if (!registry) return;
    StageDeadPanel* panel = registry->Get<StageDeadPanel>("stageDeadPanel");
    // The boss loop can ask for this panel on many frames in a row; one already showing is left as
    // it is.
    if (panel && panel->state != PopupState::Show) {
        panel->Show(50);
        MainCanvasRef::PlaceInGamePop(panel->gameObject());
    }
}

// One frame of the boss fight. It ends by timeout, which stops further processing, or by an empty
// monster list, which leads through the clear panel and a rest to NextPhase.
void StageController::StageBossModePrecess() {
    GameManager* manager = Manager();
    if (!manager) return;
    Game_panel* hud = Game_panel::Instance();
    if (manager->processstop) return;
    if (hud && hud->enterStageBossPanel && hud->enterStageBossPanel->activeSelf()) return;
    SetRunEffect(*manager);
    // Without a party on the field nothing can fall.
    Player* party = Player::Instance();
    const double hp = party ? party->currentPlayerHp : 1.0;
    if (manager->bossTimeLimit <= 0) {
        // In this mode PlayerDead only resets the game speed, so the stage number stays;
        // processstop then keeps the defeat from being handled again next frame.
        PlayerDead();
        ShowStageDefeat();
        manager->processstop = true;
        return;
    }
    if (manager->restTime > 0) {
        // A party that falls during the rest after the win loses the clear panel, and with
        // restTime back at -1 and no life left, no new rest begins.
        if (hp <= 0) {
            manager->restTime = -1;
            HideClearPanel();
        } else {
            manager->restTime -= Time::deltaTime();
        }
        return;
    }
    // The screen-break display follows the party's life; an empty bar shows the defeat pop-up.
    const double maxHp = party ? party->playerHp : 0.0;
    // The ratio is formed only with a positive maximum, which avoids a division by zero. While the
    // crack display exists it receives the ratio, and the pop-up is not opened from here.
    if (ScreenBreakPanel* cracks = ScreenBreakPanel::Instance(); cracks && maxHp > 0) {
        cracks->UpdateSpine(hp / maxHp);
    } else if (maxHp > 0 && hp / maxHp <= 0) {
        ShowStageDefeat();
    }

    auto& list = manager->aliveMonsterList;
    // Unlike in the wave mode, the list itself must be empty to win, so a beaten boss holds the
    // fight open until it is inactive.
    std::erase_if(list, [](const ObjectRef<Monster>& entry) {
        const Monster* monster = entry.Get();
        return !monster || !monster->gameObject().activeSelf();
    });
    if (!list.empty()) {
        const UIManager* root = UIManager::Instance();
        // An open bottom panel brings normal speed back even in the last seconds; above the
        // slow-motion threshold no speed is requested.
        if (root && root->active_bottom_panel)
            StageChanger::SetGameSpeed(1);
        else if (manager->bossTimeLimit <= BossSlowMotionAt)
            StageChanger::SetGameSpeed(BossSlowMotion);
        const bool fighting = std::any_of(list.begin(), list.end(), [](const ObjectRef<Monster>& entry) {
            return entry.Get() && entry->monsterCurrentLife > 0;
        });
        // The clock stands still once no listed monster has life left, so a boss in its death
        // phase cannot run the player out of time.
        if (fighting) manager->bossTimeLimit -= Time::deltaTime();
        if (hud) hud->SetBossTimer(manager->bossTimeLimit);
    } else if (manager->restTime <= -1) {
        if (hp > 0) {
            manager->restTime = BossRestSeconds;
            if (ClearPanel* panel = ClearPanel::Instance()) {
                MainCanvasRef::PlaceInGamePop(panel->gameObject());
                panel->gameObject().SetActive(true);
                panel->InitializeData(manager->getGold, manager->getExp);
            }
        }
    } else {
        NextPhase();
        manager->restTime = -1;
    }
}

// Handles a defeat by mode. The special modes just flag their own end; the wave mode sets the
// player back one stage, turns looping on and offers help.
void StageController::PlayerDead() {
    GameManager* manager = Manager();
    if (!manager) return;
    StageChanger::SetGameSpeed(1);
    switch (manager->currentGameMode) {
        case GameManager::GAMEMODE::STAGEMODE:
            break;
        case GameManager::GAMEMODE::BOSSMODE:
            if (Boss_devil_dog* boss = manager->devil_dog.Get()) boss->isBossEnd = true;
            return;
        case GameManager::GAMEMODE::MYSTERY: {
            MysteryDungeonBattlePanel* panel = MysteryDungeonBattlePanel::inst();
            if (panel) panel->isEndMysteryDungeon = true;
            manager->StorageAllMysteryMonster();
            if (panel) panel->InitializeGameOver();
            return;
        }
        case GameManager::GAMEMODE::BUDDY:
            if (MateRescueDungeonObject* rescue = manager->mateRescueDungeon.Get()) rescue->isEnd = true;
            return;
        default:
            return;
    }
    NewUserInfo& user = User();
    // Stage 1-1 has nothing before it. Otherwise 3-4 falls back to 3-3, and 3-1 to the last stage
    // of chapter 2; the best stage is not touched.
    if (!(user.userChapter == 1 && user.userStage == 1)) {
        user.userStage -= 1;
        if (user.userStage < 1) {
            user.userChapter -= 1;
            user.userStage = StagesPerChapter;
        }
    }
    // With looping on, the party repeats waves on the easier stage instead of advancing straight
    // back to the one it lost.
    SetLoop(true);
    manager->ChangeGameMode(0);
    OfferAfterDefeat();
}

void StageController::OfferAfterDefeat() {
    // The bonus game when it is due, else the shortcuts that make the party stronger.
    if (DeadRewardPop::CheckCondition()) {
        // Once the bonus is due and the registry exists, the advice panel is skipped, even if the
        // reward pop-up is already showing.
        if (PopupRef* registry = PopupRef::inst()) {
            DeadRewardPop* reward = registry->Get<DeadRewardPop>("deadRewardPop");
            if (reward && reward->state != PopupState::Show) reward->Show(50);
            return;
        }
    }
    UIManager* root = UIManager::Instance();
    GameObject* advice = root ? root->deadPanel() : nullptr;
    if (!advice) return;
    DeadPanel& panel = DeadPanel::Attach(*advice);
    advice->SetActive(true);
    panel.InitializeCover();
}

// Cuts a rest short. The tiny positive value still counts as a running rest, so the next frame
// uses it up and the one after treats the rest as over.
void StageController::SetRestTimeZero() {
    if (GameManager* manager = Manager()) manager->restTime = 0.001f;
}

// Stops the party running when at most one monster is listed. GameInit allows running again.
void StageController::CheckMonsterCountToRun() {
    GameManager* manager = Manager();
    if (manager && manager->aliveMonsterList.size() <= 1) {
        if (Player* party = Player::Instance()) party->SetRunable(false);
    }
}

void StageController::MapSetting() {
    GameManager* manager = Manager();
    if (!manager) return;
    const int index = Map::StageMapIndex(User().userChapter);
    manager->nextMapIndex = index;
    // The map is changed only for a different index. The index stored is the one the map reports,
    // and without a map it stays old, so a later call tries again.
    if (index != manager->mapIndex) {
        if (Map* map = manager->map.Get()) {
            map->ChangeMap(index);
            manager->mapIndex = map->mapIndex;
        }
    }
}

bool StageController::TutorialDone(int index) {
    const auto& done = User().tutorialClearList;
    return std::find(done.begin(), done.end(), index) != done.end();
}

// TutorialDone is passed along as a test, so the choice can depend on what has been finished; a
// negative result starts nothing.
void StageController::StartStageTutorial(int chapter, int stage) {
    const int tutorial = StageTutorial(chapter * StagesPerChapter + stage, TutorialDone);
    if (tutorial >= 0) UIManager::SetTutorialIndex(tutorial);
}

// Reacts only to the best stage, so replaying an earlier one does not start its tutorial.
void StageController::tutoStageCheck(int chapterIndex, int stageIndex) {
    if (chapterIndex != User().bestChapter || stageIndex != User().bestStage) return;
    StartStageTutorial(chapterIndex, stageIndex);
}

// Counterpart for entering a stage: it goes by the current stage, and only at its first phase.
void StageController::tutoInitStageCheck(int chapterIndex, int stageIndex, int phaseIndex) {
    if (chapterIndex != User().userChapter || stageIndex != User().userStage || phaseIndex != 0) return;
    StartStageTutorial(chapterIndex, stageIndex);
}

// The index is cut to the maximum before the lookup. Clearing a stage adds progress only when the
// current tutorial quest is one of those in stageList.
void StageController::StageClearTutorialCheck() {
    UserTutorialData& tutorial = Data::pbData.userTutorialData;
    if (tutorial.Index > TutorialQuestManager::maxTutoCount) tutorial.Index = TutorialQuestManager::maxTutoCount;
    const std::vector<int32_t>& stages = TutorialQuestManager::stageList;
    if (std::find(stages.begin(), stages.end(), tutorial.Index) != stages.end()) TutorialQuestManager::TutorialUpdate(1);
}

// Starts tutorial 63 for a player whose best stage is still 1-1, once the main character is in
// attack mode. The checks for an open overlay and for 63 being already set make repeated calls
// harmless.
void StageController::StartTutorialCheck() {
    const NewUserInfo& user = User();
    if (TutorialDone(63) || user.bestChapter != 1 || user.bestStage != 1) return;
    if (TutorialManager::IsOverlayActive() || UIManager::tutoIndex == 63) return;
    Player* party = Player::Instance();
    if (!party || !party->mainCharacter || !party->mainCharacter->AttackMode()) return;
    UIManager::SetTutorialIndex(63);
}
