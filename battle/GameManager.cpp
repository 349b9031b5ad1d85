/*
 * Runs the battle scene from start-up to the frame loop. A start coroutine restores saved
 * settings, buff times and map state, then opens a gate; until then Update returns at once, and
 * its first pass enters stage mode. ChangeGameMode clears the previous mode, picks the camera,
 * panels and party position, and installs a callback in gameProcess that Update runs each frame.
 * The stage rules sit behind an IStageLoop, which must be registered through SetStageLoop before
 * the forwarded calls have any effect. Counters, buff times and pop-up flags live in Data::pbData,
 * so a save picks up what the frame loop wrote there.
 */
#include "battle/GameManager.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include "backend/QuorFunnel.h"
#include "backend/QuorServer.h"
#include "backend/ServerManager.h"
#include "battle/Boss_devil_dog.h"
#include "battle/IStageLoop.h"
#include "battle/Main_Character.h"
#include "battle/Map.h"
#include "battle/Monster.h"
#include "battle/MonsterLifeBarObject.h"
#include "battle/ObjectpoolManager.h"
#include "battle/OrthoCamera.h"
#include "battle/Player.h"
#include "battle/RunEffectBg.h"
#include "battle/StageChanger.h"
#include "data/Data.h"
#include "data/DateText.h"
#include "data/LanguageManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/DataPath.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/StartMissionPop.h"
#include "growth/SummonManager.h"
#include "growth/Summon_result_panel.h"
#include "growth/Upgrade_panel.h"
#include "guide/TutorialManager.h"
#include "engine/core/RoutineWait.h"
#include "guide/UnlockPop.h"
#include "minigames/ConcenGame.h"
#include "minigames/DrawingGame.h"
#include "minigames/RecruitGame.h"
#include "minigames/WalkPanel.h"
#include "modes/GoldDungeonObject.h"
#include "modes/MateRescueDungeonObject.h"
#include "modes/MysteryDungeonBattlePanel.h"
#include "modes/PvpManager.h"
#include "modes/PvpPop.h"
#include "shop/ADManager.h"
#include "shop/AdBuffPanel.h"
#include "shop/PassPopup.h"
#include "skills/SkillManager.h"
#include "social/Chat.h"
#include "social/Friend.h"
#include "social/MailDate.h"
#include "social/NoticePopup.h"
#include "social/RankPop.h"
#include "ui/AlarmRed.h"
#include "ui/EnterStageBossPanel.h"
#include "ui/Game_panel.h"
#include "ui/MainCanvasRef.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/Popups.h"
#include "ui/SoundManager.h"
#include "ui/Top_panel.h"
#include "ui/UIManager.h"

namespace {
constexpr int PvpLobbySortOrder = 50;
constexpr const char* LoopPreference = "isLoop";
// Slightly shorter than EntryBannerSeconds: where the banner is hidden by HideAfter, the stage
// restarts about 0.2 seconds before the banner goes.
constexpr float StageBossStartDelay = 3.0f;
// The stage-boss entry banner stays this long before the boss process runs.
constexpr double EntryBannerSeconds = 3.2;
constexpr double ResumeRefreshDelay = 2.0;
constexpr std::size_t MysteryBatchLimit = 30;
constexpr std::string_view ReviewPopName = "reviewPop";
constexpr int ReviewSortOrder = 50;
constexpr std::string_view ExperienceAdRemovePopName = "experienceAdRemovePop";
constexpr int ExperienceAdRemovePopSortOrder = 50;
constexpr std::string_view EventRewardPopName = "EventRewardPop";
// The notice board and the attendance reminder wait this long once the screen is quiet.
constexpr double StartPopupDelaySeconds = 1.5;
// The board opens on its notice banners.
constexpr int NoticeBoardTab = 1;
constexpr int TopSortOrder = 32000;
// Must be at least MysteryBatch. Each monster of a batch takes a lane of its own, and the search
// for a free lane would not end if a batch had more monsters than lanes.
constexpr int MysteryLanes = 8;
constexpr int MysteryBatch = 8;

// No unlock announcement is waiting or showing, and nothing else is on the screen.
bool StartPopupsMayShow() {
    return UnlockPop::unlockQueue.empty() && UnlockPop::ScreenIsEmpty();
}

// Tests the count before waiting, so 0 or a negative count runs the action without a wait and 1
// runs it after a single NextFrame. The action is taken by value because the coroutine outlives
// the call that started it.
Routine DelayFrameRoutine(std::function<void()> act, int count) {
    for (int k = 0;; ++k) {
        if (k >= count) {
            act();
            co_return;
        }
        co_await NextFrame();
    }
}

// Holds a reference by value and reads it again after the wait, since the banner may have been
// destroyed in the meantime; it is then left alone.
Routine HideAfter(ObjectRef<GameObject> banner, double seconds) {
    co_await WaitForSeconds(seconds);
    if (GameObject* object = banner.Get()) object->SetActive(false);
}

void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Overload for component references: it switches the whole game object that carries the component,
// and an empty reference is ignored.
template <typename T>
void SetShown(const ObjectRef<T>& widget, bool shown) {
    if (T* w = widget.Get()) w->gameObject().SetActive(shown);
}

// The PvP race shows its own HUD in place of the stage layout and the top bar; every other mode the reverse.
void ShowPvpLayout(bool pvp) {
    if (MainCanvasRef* holder = MainCanvasRef::instance()) {
        SetShown(holder->uiParent.Get(), !pvp);
        SetShown(holder->pvpPanel.Get(), pvp);
    }
    if (Top_panel* top = Top_panel::Instance()) top->gameObject().SetActive(!pvp);
}

// The starting missions count play time while the holder of their HUD button is shown.
bool StartMissionButtonShown() {
    Game_panel* hud = Game_panel::Instance();
    Button* button = hud ? hud->newbieMissionButton.Get() : nullptr;
    const GameObject* holder = button ? button->gameObject().parent() : nullptr;
    // Asks for activity in the hierarchy, so a hidden ancestor also stops the count. It looks at
    // the button's parent, not the button, so hiding the button alone does not stop it.
    return holder && holder->activeInHierarchy();
}

// The counters follow real time while the game is slowed below 1, and game time otherwise.
float CounterStep() {
    // For a frame of 0.02 real seconds, a scale of 0.5 still counts 0.02, while a scale of 2
    // counts 0.04.
    return Time::timeScale() < 1.0f ? Time::unscaledDeltaTime() : Time::deltaTime();
}

int64_t ServerTicks() {
    return ServerManager::ServerTime().Ticks();
}
}  // namespace

// The newest manager wins. The instance is reassigned before the hook is set, so when the older
// manager's OnDestroy runs later it finds another instance registered and leaves the new hook in
// place.
void GameManager::OnAttach() {
    if (GameManager* older = instance.Get(); older && older != this) Object::Destroy(older->gameObject());
    instance = this;
    // Captures nothing and looks the manager up when called, so the hook cannot keep a pointer to
    // a destroyed one.
    Data::restartStageHook = [] {
        if (GameManager* manager = Instance()) manager->Restart_stage();
    };
}

void GameManager::OnDestroy() {
    // A manager that has already been replaced must not clear the hook its successor installed.
    if (instance.Get() == nullptr || instance.Get() == this) Data::restartStageHook = {};
}

// The loop is a plain interface pointer and cannot show that its object is gone, so the owner is
// stored beside it as the sign of life. The owner passed in must therefore live no longer than the
// loop does.
void GameManager::SetStageLoop(IStageLoop* loop, Behaviour& owner) {
    stageLoop = loop;
    stageLoopOwner = &owner;
}

// Returns null before registration and again once the owner is destroyed, even though the raw
// pointer is still set.
IStageLoop* GameManager::StageLoop() const {
    return stageLoopOwner.Get() ? stageLoop : nullptr;
}

// Update reports each step after finishing it, so the last name seen is the last step that
// completed. Without a callback installed it costs one test.
void GameManager::Trace(const char* step) const {
    if (frameStepTrace) frameStepTrace(step);
}

// ---- Start sequence ----

void GameManager::Start() {
    StartCoroutine(StartSequence());
}

Routine GameManager::StartSequence() {
    auto& user = Data::pbData.newUserInfo;
    // Sets the first auto-save deadline before Update is allowed to compare play time with it.
    SetNextSaveTime();
    if (Player* player = Player::Instance()) player->SetMountDefault();
    if (SoundManager* sound = SoundManager::instance.Get()) sound->ChangeBgm(0);

    PlayerPrefs& prefs = PlayerPrefs::Instance();
    // The flag is stored as text. Anything other than "true" reads as false, and a missing key is
    // written as "false" on the first run.
    if (prefs.HasKey(LoopPreference)) {
        isLoop = prefs.GetString(LoopPreference) == "true";
    } else {
        isLoop = false;
        prefs.SetString(LoopPreference, "false");
    }

    if (GameObject* tagged = GameObject::FindWithTag("SkillManager"))
        skillManager = tagged->GetComponent<SkillManager>();
    if (SkillManager* skills = skillManager.Get()) skills->InitializeSkill();
    if (GameObject* tagged = GameObject::FindWithTag("SummonManager")) {
        summonManager = tagged->GetComponent<SummonManager>();
    }

    // Copies up to the shorter of the two lists. UpdateAdBuffTimers writes the remaining times
    // back under the same indices, so the slot order is part of the saved data.
    for (std::size_t i = 0; i < adBuffTimeArray.size() && i < user.adBuffTimeList.size(); ++i) {
        adBuffTimeArray[i] = user.adBuffTimeList[i];
    }
    if (currentGameMode == GAMEMODE::STAGEMODE) {
        if (PassPopup* pass = PassPopup::inst()) pass->InitializeAction();
    }
    MapSetting();
    tutoInitStageCheck(user.userChapter, user.userStage, currentPhase);
    Chat::ChatInit();
    if (QuorFunnel::isNewUser()) {
        if (QuorFunnel::inst()) QuorFunnel::NewUserLog(NewUserStage::GameScene);
        QuorFunnel::SetIsNewUser(false);
    }
    if (QuorFunnel::inst()) QuorFunnel::LogPlayStart();
    if (QuorFunnel::inst()) QuorFunnel::LogLoginday();
    RankPop::thisType = 2;
    RankPop::UpdateRankAtStartgame();
    PushNotification();
    if (QuorFunnel::inst()) QuorFunnel::LogRetention();
    // Zero means not recorded yet. The value kept is the start of the server's day, not the moment
    // of the first start, so later differences count from midnight.
    if (user.firststartTime == 0) user.firststartTime = ServerManager::ServerTime().Date().Ticks();
    StartCoroutine(DelayPlayerInit());
    CheckExperienceTime();
    // Opens the gate for Update and MoveObjects. It comes after the buff times, map and skills are
    // set up, because the first Update uses them.
    startSequence = true;
    // The frame loop's first Update follows in this same frame; the shop list one frame later. Nothing here reads
    // its reply: the client hands it to the shop package list itself.
    co_await NextFrame();
    QuorServer::GetShopList({}, {});
}

// The player is looked up only after the wait, so one that was created or destroyed during that
// frame is handled correctly.
Routine GameManager::DelayPlayerInit() {
    co_await NextFrame();
    Player* player = Player::Instance();
    if (!player) co_return;
    player->PlayerInit();
    // The profile of the start-up had no party yet; this one carries the PvP stat record rivals race.
    Friend::UpdateMyPublicData();
}

// ---- Frame loop ----

void GameManager::Update() {
    if (!startSequence) return;
    auto& user = Data::pbData.newUserInfo;

    // Advanced before the auto-save test, so the deadline is compared with a time that includes
    // this frame.
    user.playTimeForThisConnect += CounterStep();
    CheckAutoSaveTime();
    user.playTimeTotal += CounterStep();
    user.playTimeforThisDay += CounterStep();
    if (UnlockPop::IsUnlock(UnlockContentType::PlayTimeReward)) user.playTimeForContents += CounterStep();
    if (StartMissionButtonShown()) user.userStartMissionData.playTime += CounterStep();
    Trace("playTime");

    Day1MailPresent();
    Trace("day1Mail");

    UpdateAdBuffTimers();
    Trace("adBuff");

    // No process is installed until a mode has been entered, so the first pass lands in stage mode
    // and the rest of this frame already has a process to run.
    if (!gameProcess) ChangeGameMode(0);
    Trace("modeCheck");

    Player* player = Player::Instance();
    Main_Character* main = player ? player->mainCharacter.Get() : nullptr;
    // The running animation is what makes the world scroll: the scenery and enemies are moved at
    // the player's speed. The flag kept in isRun is read by the dungeon processes below to switch
    // the dust effect.
    if (main && main->GetAnimationName() == "run") {
        MoveObjects(player->playerMoveSpeed);
        isRun = true;
    } else {
        isRun = false;
    }
    Trace("run");

    if (gameProcess) {
        // Runs a copy because the process may change the mode, as PvpModeProcess does. That
        // assigns gameProcess and would otherwise destroy the callable while it is still
        // executing.
        std::function<void()> process = gameProcess;
        process();
    }
    Trace("process");

    SetTime();
    Trace("setTime");

    WalkPanel::CheckTime();
    ConcenGame::CheckTime();
    RecruitGame::CheckTime();
    DrawingGame::CheckTime();
    Trace("miniGames");

    // Written every frame, so a scale set elsewhere lasts only until this line. A pause claim wins
    // over timescale without altering it, and the chosen speed returns once the claim is dropped.
    Time::SetTimeScale(pauseClaim ? PAUSED_TIME_SCALE : timescale);
    Trace("timeScale");

    Chat::UpdateChatPoll();
    Trace("chat");

    if (AlarmRed::alarmChange) {
        // Cleared before the listeners run, so a listener that raises the flag again gets another
        // round on the next frame.
        AlarmRed::alarmChange = false;
        AlarmRed::OnAlarmRedChanged.Invoke();
    }
    Trace("alarm");

    ReviewCheck();
    Trace("review");

    if (Game_panel* hud = Game_panel::Instance()) hud->UpdateX2State();
    Trace("x2");
}

// ---- Modes ----

void GameManager::PrepareModeSwitch() {
    // Common clean-up for every mode change. It runs before the new mode's own set-up, which then
    // shows only the objects, panels and layout it needs.
    if (Player* player = Player::Instance()) {
        player->CharacterInit();
        player->SetAttackable(true);
        player->SetRunable(true);
    }
    StorageAllMonster();
    StorageAllMysteryMonster();
    // The boss-dungeon boss is hidden by its own mode's set-up and exit.
    SetShown(goldDungeonObject, false);
    SetShown(mateRescueDungeon, false);
    if (StageChanger* speed = StageChanger::inst()) speed->timescale = 1;
    if (Upgrade_panel* upgrade = Upgrade_panel::Instance()) upgrade->ReturnSkillPanel();
    if (Game_panel* hud = Game_panel::Instance()) SetShown(hud->enterStageBossPanel.Get(), false);
    ShowPvpLayout(false);
    // A stage-boss entry may still be waiting out its delay. Left running, it would move the party
    // and restart the stage up to three seconds after another mode had begun.
    if (pendingStageModeStart.IsRunning()) StopCoroutine(pendingStageModeStart);
    pendingStageModeStart = {};
    if (Player* player = Player::Instance()) player->InitializeSkeletonData();
}

// Runs after the mode's set-up, so the attack range and maximum health are read from the party as
// that set-up left it. Health is refilled before the life bar is refreshed, otherwise the bar
// would show the old value. Without a player the skill reset is skipped too.
void GameManager::FinishModeSwitch() {
    Player* player = Player::Instance();
    if (!player) return;
    if (Main_Character* main = player->mainCharacter.Get()) main->SetAttackMode(false);
    if (SkillManager* skills = skillManager.Get()) {
        skills->ResetSkillCooldown();
        skills->ResetSkillObject();
    }
    player->ChangeAttackRange();
    player->currentPlayerHp = player->MaxHp();
    player->RefreshLifeBar();
}

// Index 0 is stage play and any other value gets the boss layout. Stage play shows the progress
// bar when not looping, or the loop image and boss button when looping. The boss layout hides all
// of those and shows a timer set to its full limit. The boss button's tutorial hint appears only
// while looping in chapter 4 or below.
void GameManager::ApplyModeToHud(int index) {
    Game_panel* hud = Game_panel::Instance();
    if (!hud) return;
    const bool stage = index == 0;
    SetShown(hud->stageProgressImage, stage ? !isLoop : false);
    SetShown(hud->bossTimerImage, !stage);
    SetShown(hud->stageLoopImage, stage && isLoop);
    SetShown(hud->bossEnterButton, stage && isLoop);
    SetShown(hud->bossButtonTutorial.Get(), stage && isLoop && Data::pbData.newUserInfo.userChapter <= 4);
    if (stage) {
        if (MonsterLifeBarObject* bar = hud->bossHpBar.Get()) bar->ResetAllDebuffs();
    } else {
        if (MonsterLifeBarObject* bar = hud->bossLifeBar.Get()) bar->SetLifeGuage(1, true);
        hud->SetBossTimer(BOSS_TIME_LIMIT);
    }
}

// Changes the map before showing it, so the previous dungeon's scenery does not appear first.
// ChangeGameMode passes 0 for gold, 1 for boss, 2 for mystery, 3 for mate rescue and 4 for PvP.
void GameManager::ShowContentsMap(int mapNumber) {
    if (Map* contents = contentsMap.Get()) {
        contents->ChangeMap(mapNumber);
        contents->gameObject().SetActive(true);
    }
}

// Indices run from 0 for stage and 1 for stage boss through gold, boss, mystery and mate rescue to
// 6 for PvP. Any other index still goes through the common clean-up and finish, but keeps the
// current mode and its process.
void GameManager::ChangeGameMode(int index) {
    PrepareModeSwitch();
    Player* player = Player::Instance();
    auto playerInit = [player] {
        if (player) player->PlayerInit();
    };
    auto hideDeadPanel = [] {
        if (UIManager* root = UIManager::Instance()) SetShown(root->deadPanel(), false);
    };
    switch (index) {
        case 0:
            currentGameMode = GAMEMODE::STAGEMODE;
            currentPhase = 0;
            gameProcess = [this] { AdventureModeProcess(); };
            ApplyModeToHud(0);
            SetShown(map, true);
            InitializeStageMode();
            playerInit();
            InitDamageText();
            break;
        case 1: {
            currentGameMode = GAMEMODE::STAGEBOSSMODE;
            currentPhase = 4;
            // Looping is switched off in the preferences as well as in memory, so the next start
            // does not bring it back.
            PlayerPrefs::Instance().SetString(LoopPreference, "false");
            isLoop = false;
            gameProcess = [this] { StageBossModePrecess(); };
            ApplyModeToHud(1);
            bossTimeLimit = BOSS_TIME_LIMIT;
            processstop = false;
            SetShown(map, true);
            if (Game_panel* hud = Game_panel::Instance()) {
                if (GameObject* banner = hud->enterStageBossPanel.Get()) {
                    // The banner hides itself when its time is up.
                    if (EnterStageBossPanel* entry = banner->GetComponent<EnterStageBossPanel>()) {
                        entry->On();
                    } else {
                        banner->SetActive(true);
                        StartCoroutine(HideAfter(banner, EntryBannerSeconds));
                    }
                }
            }
            // The handle is kept so that the next mode change can cancel the delayed start. The
            // party is initialised straight away, while the stage itself restarts only after the
            // delay.
            pendingStageModeStart = StartCoroutine(ScheduledStageModeStart());
            playerInit();
            break;
        }
        case 2:
            currentGameMode = GAMEMODE::GOLDMODE;
            gameProcess = [this] { GoldDungeonModeProcess(); };
            ShowContentsMap(0);
            IntializeGoldMode();
            playerInit();
            InitDamageText();
            break;
        case 3:
            currentGameMode = GAMEMODE::BOSSMODE;
            gameProcess = [this] { BossModeProcess(); };
            ShowContentsMap(1);
            hideDeadPanel();
            IntializeBossMode();
            InitDamageText();
            break;
        case 4:
            currentGameMode = GAMEMODE::MYSTERY;
            InitializeMysteryMode();
            gameProcess = [this] { MysteryDungeonModeProcess(); };
            ShowContentsMap(2);
            hideDeadPanel();
            playerInit();
            InitDamageText();
            break;
        case 5:
            currentGameMode = GAMEMODE::BUDDY;
            InitializeMateRescueMode();
            gameProcess = [this] { MateRescueDungeonModeProcess(); };
            ShowContentsMap(3);
            hideDeadPanel();
            playerInit();
            InitDamageText();
            break;
        case 6:
            currentGameMode = GAMEMODE::PVP;
            // Unlike the other contents modes, the party is initialised before the mode's set-up,
            // so GameSetting meets a prepared party.
            playerInit();
            InitializePvpMode();
            gameProcess = [this] { PvpModeProcess(); };
            ShowContentsMap(4);
            hideDeadPanel();
            InitDamageText();
            break;
        default:
            break;
    }
    FinishModeSwitch();
}

Routine GameManager::ScheduledStageModeStart() {
    co_await WaitForSeconds(StageBossStartDelay);
    // The handle is dropped before the stage starts, so a mode change triggered from inside that
    // start does not try to stop the coroutine it is running in.
    pendingStageModeStart = {};
    InitializeStageMode();
}

// Stage play places the party at height 1.8 and the other modes at -9.5, so the two areas lie
// apart in one scene and each has its own camera. A mode's position and camera have to be changed
// together.
void GameManager::MovePartyTo(float x, float y, float z) {
    if (Player* player = Player::Instance()) player->gameObject().SetPosition({x, y, z});
}

void GameManager::InitializeStageMode() {
    if (Game_panel* hud = Game_panel::Instance()) hud->gameObject().SetActive(true);
    // Open summon results keep their own camera, so the main one is not forced on over them. The
    // contents camera is hidden separately below because SetActiveCamera, which would otherwise do
    // it, may have been skipped.
    if (!Summon_result_panel::IsOpen()) SetActiveCamera(mainCamera.Get());
    SetShown(contentsCamera.Get(), false);
    MovePartyTo(-4.0f, 1.8f, 0.0f);
    Restart_stage();
}

void GameManager::IntializeGoldMode() {
    if (Game_panel* hud = Game_panel::Instance()) hud->gameObject().SetActive(false);
    SetActiveCamera(contentsCamera.Get());
    MovePartyTo(-4.0f, -9.5f, 0.0f);
    if (GoldDungeonObject* gold = goldDungeonObject.Get()) {
        gold->gameObject().SetActive(true);
        gold->InitializeDungeon();
    }
}

void GameManager::IntializeBossMode() {
    if (Game_panel* hud = Game_panel::Instance()) hud->gameObject().SetActive(false);
    SetActiveCamera(contentsCamera.Get());
    MovePartyTo(-4.0f, -9.5f, 0.0f);
    // The boss is made when its dungeon is first entered, so the stage loop never meets it.
    if (!devil_dog) {
        GameObject& boss = GameObject::Instantiate(Boss_devil_dog::Template);
        devil_dog = boss.GetComponent<Boss_devil_dog>();
    }
    // Runs on every entry, while the boss object is created once and then reused for as long as it
    // exists.
    if (Boss_devil_dog* boss = devil_dog.Get()) boss->InitializeBoss();
}

void GameManager::InitializeMysteryMode() {
    // The list is already empty when this is reached through ChangeGameMode; repeating the call
    // then has nothing to return.
    StorageAllMysteryMonster();
    if (Game_panel* hud = Game_panel::Instance()) hud->gameObject().SetActive(false);
    SetActiveCamera(contentsCamera.Get());
    MovePartyTo(-4.0f, -9.5f, 0.0f);
}

void GameManager::InitializeMateRescueMode() {
    if (Game_panel* hud = Game_panel::Instance()) hud->gameObject().SetActive(false);
    SetActiveCamera(contentsCamera.Get());
    MovePartyTo(-4.0f, -9.5f, 0.0f);
    if (MateRescueDungeonObject* rescue = mateRescueDungeon.Get()) {
        rescue->gameObject().SetActive(true);
        rescue->initializeDungeon();
    }
}

void GameManager::InitializePvpMode() {
    if (Game_panel* hud = Game_panel::Instance()) hud->gameObject().SetActive(false);
    SetActiveCamera(contentsCamera.Get());
    ShowPvpLayout(true);
    MovePartyTo(-4.0f, -9.5f, 0.0f);
    if (PvpManager* pvp = PvpManager::inst()) pvp->GameSetting();
}

// Hides the damage texts left over from the previous mode. They are only deactivated, so they stay
// under the panel for reuse.
void GameManager::InitDamageText() {
    UIManager* root = UIManager::Instance();
    GameObject* panel = root ? root->damage_text_panel() : nullptr;
    if (!panel) return;
    for (GameObject* child : panel->children()) child->SetActive(false);
}

void GameManager::GoldDungeonModeProcess() {
    if (RunEffectBg* dust = bossRunEffect.Get()) dust->SetEffectLoop(isRun);
}

void GameManager::BossModeProcess() {
    if (RunEffectBg* dust = bossRunEffect.Get()) dust->SetEffectLoop(isRun);
}

void GameManager::MateRescueDungeonModeProcess() {
    if (RunEffectBg* dust = bossRunEffect.Get()) dust->SetEffectLoop(isRun);
}

void GameManager::MysteryDungeonModeProcess() {
    if (RunEffectBg* dust = bossRunEffect.Get()) dust->SetEffectLoop(isRun);
    // The delay counts down from 0 and a batch is due at -1, which gives one second of game time
    // between batches. While the field is full it keeps falling, so the next batch comes as soon
    // as there is room.
    mysteryMonsterSpawnDelay -= Time::deltaTime();
    // Monsters that were destroyed or deactivated leave the list here, before it is counted, so
    // they do not hold back the next batch.
    std::erase_if(mysteryMonsterList, [](const ObjectRef<Monster>& m) {
        Monster* monster = m.Get();
        return !monster || !monster->gameObject().activeSelf();
    });
    MysteryDungeonBattlePanel* panel = MysteryDungeonBattlePanel::inst();
    const bool ended = panel && panel->isEndMysteryDungeon;
    // The limit is tested before a batch, not for each monster: with 29 listed, a batch of 8 still
    // goes ahead and brings the list to 37.
    if (mysteryMonsterList.size() < MysteryBatchLimit && mysteryMonsterSpawnDelay <= -1 && !ended) {
        MysterySpawnMonster();
        mysteryMonsterSpawnDelay = 0;
    }
}

void GameManager::MysterySpawnMonster() {
    ObjectpoolManager* pools = ObjectpoolManager::Instance();
    if (!pools) return;
    bool taken[MysteryLanes] = {};
    for (int i = 0; i < MysteryBatch; ++i) {
        // Draws again until the lane is free, giving each monster of a batch a different one. At
        // most seven lanes are taken when the last monster is placed, so a free one remains. The
        // upper bound has to be exclusive, or the index could run past the array.
        int lane = Random::Range(0, MysteryLanes);
        while (taken[lane]) lane = Random::Range(0, MysteryLanes);
        // The whole-number division i / 5 moves the sixth monster onwards into a second group, set
        // further back. For i = 7 in lane 3, x is 6 + 1.75 + 0.5 = 8.25, y is -9.6 and z is -0.69.
        // Height and depth rise together with the lane, which keeps the drawing order in step with
        // the rows.
        const Vector3 pos{6.0f + 0.25f * i + 0.5f * (i / 5), -9.9f + 0.1f * lane,
                          -1.0f + 0.1f * lane + 0.01f * (i / 5)};
        GameObject& object = pools->Get_monster(pos);
        if (Monster* monster = object.GetComponent<Monster>()) {
            mysteryMonsterList.emplace_back(monster);
            monster->MysteryInit();
        }
        taken[lane] = true;
    }
}

// Reaches only the monsters listed at the time of the call; those spawned afterwards go through
// MysteryInit instead.
void GameManager::MysteryMonsterLevelUp(int nextLevel) {
    for (const ObjectRef<Monster>& m : mysteryMonsterList) {
        if (Monster* monster = m.Get()) monster->ChangeLevel(nextLevel);
    }
}

// Hands each frame to the race while it is playing. Once it is not, or when there is no PvP
// manager, the game returns to stage mode and reopens the lobby. The race must therefore be marked
// as playing by the time this first runs, or the mode ends at once.
void GameManager::PvpModeProcess() {
    PvpManager* pvp = PvpManager::inst();
    if (pvp && pvp->isPlaying) {
        if (pvp->GameProcess) pvp->GameProcess();
        return;
    }
    // Comes before the lobby is opened, because the mode change puts the stage layout and top bar
    // back in place of the race's display.
    ChangeGameMode(0);
    if (UIManager* root = UIManager::Instance()) {
        root->OnClickUpgradePanel();
        if (PvpPop* lobby = PvpPop::Get()) lobby->Show(PvpLobbySortOrder);
        if (Bottom_panel* bottom = root->bottom_panel()) bottom->On_button_setting(9);
    }
}

// Returns living monsters to the pool and skips references whose object is gone. The list is
// cleared even without a pool manager, so no old entries reach the next mode.
void GameManager::StorageAllMonster() {
    ObjectpoolManager* pools = ObjectpoolManager::Instance();
    for (const ObjectRef<Monster>& m : aliveMonsterList) {
        if (Monster* monster = m.Get(); monster && pools) pools->Enqueue_Monster(monster->gameObject());
    }
    aliveMonsterList.clear();
}

void GameManager::StorageAllMysteryMonster() {
    ObjectpoolManager* pools = ObjectpoolManager::Instance();
    for (const ObjectRef<Monster>& m : mysteryMonsterList) {
        if (Monster* monster = m.Get(); monster && pools) pools->Enqueue_Monster(monster->gameObject());
    }
    mysteryMonsterList.clear();
}

void GameManager::MoveObjects(float speed) {
    if (!startSequence) return;
    // Skill objects scroll in every mode, so they are moved before the split between normal play
    // and the contents modes.
    if (SkillManager* skills = skillManager.Get()) skills->MoveObject(speed);
    if (IsNormalPlay()) {
        if (Map* stageMap = map.Get()) stageMap->MoveObject(speed);
        for (const ObjectRef<Monster>& m : aliveMonsterList) {
            if (Monster* monster = m.Get()) monster->MoveObject(speed);
        }
        return;
    }
    if (Map* contents = contentsMap.Get()) contents->MoveObject(speed);
    switch (currentGameMode) {
        case GAMEMODE::GOLDMODE:
            if (GoldDungeonObject* gold = goldDungeonObject.Get()) gold->MoveObject(speed);
            break;
        case GAMEMODE::BOSSMODE:
            // The boss comes to the party as the gold target does; it would wait out of reach otherwise.
            if (Boss_devil_dog* boss = devil_dog.Get()) boss->MoveObject(speed);
            break;
        case GAMEMODE::MYSTERY:
            for (const ObjectRef<Monster>& m : mysteryMonsterList) {
                if (Monster* monster = m.Get()) monster->MoveObject(speed);
            }
            break;
        case GAMEMODE::BUDDY:
            if (MateRescueDungeonObject* rescue = mateRescueDungeon.Get()) rescue->MoveObject(speed);
            break;
        case GAMEMODE::PVP:
            if (PvpManager* pvp = PvpManager::inst()) pvp->MoveObjects(speed);
            break;
        default:
            break;
    }
}

// Keeps one of the three cameras on and the other two off. The main canvas is hidden along with
// the summon camera's turn and shown again for the other two. A null or unknown camera changes
// nothing; the null test matters because a missing summon camera would otherwise compare equal to
// a null argument.
void GameManager::SetActiveCamera(GameObject* cam) {
    Summon_result_panel* summon = Summon_result_panel::Instance();
    GameObject* summonCamera = summon ? summon->summon_camera.Get() : nullptr;
    if (cam && (cam == mainCamera.Get() || cam == contentsCamera.Get())) {
        SetShown(mainCamera.Get(), cam == mainCamera.Get());
        SetShown(contentsCamera.Get(), cam == contentsCamera.Get());
        SetShown(summonCamera, false);
        if (MainCanvasRef* holder = MainCanvasRef::instance()) holder->gameObject().SetActive(true);
    } else if (cam && cam == summonCamera) {
        SetShown(mainCamera.Get(), false);
        SetShown(contentsCamera.Get(), false);
        SetShown(summonCamera, true);
        if (MainCanvasRef* holder = MainCanvasRef::instance()) holder->gameObject().SetActive(false);
    }
}

const OrthoCamera* GameManager::ContentsView() const {
    const GameObject* object = contentsCamera.Get();
    return object ? object->GetComponent<OrthoCamera>() : nullptr;
}

// Only records the claim. The time scale itself changes when Update next reaches its time-scale
// step.
void GameManager::ForcePause(bool value) {
    Debug::Log(std::string("ForcePause : ") + (value ? "True" : "False"));
    pauseClaim = value;
}

Canvas* GameManager::mainCanvas() const {
    MainCanvasRef* holder = MainCanvasRef::instance();
    return holder ? holder->canvas.Get() : nullptr;
}

void GameManager::ShowLevelUp() {
    if (Game_panel* hud = Game_panel::Instance()) hud->ShowLevelUp();
    if (GameManager* manager = Instance()) {
        if (Map* stageMap = manager->map.Get()) stageMap->ShowLevelUp();
    }
}

void GameManager::Re_login() {
    if (ServerManager* server = ServerManager::Instance()) server->Re_login();
}

bool GameManager::Isphs() {
    // Without the error code a failure throws, and the exception's text would carry the data folder's path.
    std::error_code error;
    // This overload returns false on an error, so a folder that cannot be read counts as the entry
    // not being there.
    return std::filesystem::exists(DataPath::Get() + "/phs", error);
}

bool GameManager::IsOBT() const {
    return false;
}

// ---- App pause and focus ----

void GameManager::OnApplicationPause(bool paused) {
    if (paused) {
        bPaused = true;
        // The flag set here pairs each resume with an earlier pause; a resume reported without one
        // is ignored.
        Debug::Log("Application paused at " + DateText::ToText(ServerManager::ServerTime()));
    } else if (bPaused) {
        bPaused = false;
        StartCoroutine(ServerTimeRefresh());
        Debug::Log("Application resumed at " + DateText::ToText(ServerManager::ServerTime()));
    }
}

Routine GameManager::ServerTimeRefresh() {
    co_await WaitForSeconds(ResumeRefreshDelay);
    // The server manager keeps its clock fresh on its own timer; nothing more is needed after a resume.
}

void GameManager::OnApplicationFocus(bool focused) {
    if (!focused) Data::SaveLocal();
}

// ---- Stage loop, forwarded ----

void GameManager::Restart_stage() {
    // The loop is looked up anew at each call, so one made before registration or after the owner
    // is gone does nothing. The forwarders below follow the same pattern.
    if (IStageLoop* loop = StageLoop()) loop->Restart_stage();
}
void GameManager::GameInit() {
    if (IStageLoop* loop = StageLoop()) loop->GameInit();
}
void GameManager::NextPhase() {
    if (IStageLoop* loop = StageLoop()) loop->NextPhase();
}
void GameManager::NextStage() {
    if (IStageLoop* loop = StageLoop()) loop->NextStage();
}
// Returns 0, the value of an inactive buff, for an unknown kind or when there is no manager, so
// callers need no check of their own.
float GameManager::AdBuffTimeLeft(int kind) {
    const GameManager* manager = Instance();
    if (!manager || kind < 0 || static_cast<std::size_t>(kind) >= manager->adBuffTimeArray.size()) return 0.0f;
    return manager->adBuffTimeArray[static_cast<std::size_t>(kind)];
}

void GameManager::PlayerDead() {
    if (IStageLoop* loop = StageLoop()) loop->PlayerDead();
}
void GameManager::SetRestTimeZero() {
    if (IStageLoop* loop = StageLoop()) loop->SetRestTimeZero();
}
void GameManager::CheckMonsterCountToRun() {
    if (IStageLoop* loop = StageLoop()) loop->CheckMonsterCountToRun();
}
void GameManager::SpawnMonster() {
    if (IStageLoop* loop = StageLoop()) loop->SpawnMonster();
}
void GameManager::SpawnBossMonster() {
    if (IStageLoop* loop = StageLoop()) loop->SpawnBossMonster();
}
void GameManager::AdventureModeProcess() {
    if (IStageLoop* loop = StageLoop()) loop->AdventureModeProcess();
}
void GameManager::StageBossModePrecess() {
    if (IStageLoop* loop = StageLoop()) loop->StageBossModePrecess();
}
void GameManager::tutoStageCheck(int chapterIndex, int stageIndex) {
    if (IStageLoop* loop = StageLoop()) loop->tutoStageCheck(chapterIndex, stageIndex);
}
void GameManager::tutoInitStageCheck(int chapterIndex, int stageIndex, int phaseIndex) {
    if (IStageLoop* loop = StageLoop()) loop->tutoInitStageCheck(chapterIndex, stageIndex, phaseIndex);
}
void GameManager::StageClearTutorialCheck() {
    if (IStageLoop* loop = StageLoop()) loop->StageClearTutorialCheck();
}
void GameManager::StartTutorialCheck() {
    if (IStageLoop* loop = StageLoop()) loop->StartTutorialCheck();
}
void GameManager::MapSetting() {
    if (IStageLoop* loop = StageLoop()) loop->MapSetting();
}

// ---- Play-time counters, auto-save, buffs, presents, review, notices ----

void GameManager::SetNextSaveTime() {
    // Each entry is a gap added to the play time at this moment, not a fixed point, and the last
    // entry repeats. With entries 60 and 300 and play time starting at 0, saves fall due at about
    // 60, 360 and 660 seconds.
    if (savetimelist.empty()) return;
    int32_t entry;
    if (saveTimeIndex < static_cast<int32_t>(savetimelist.size())) {
        entry = savetimelist[static_cast<std::size_t>(saveTimeIndex)];
        ++saveTimeIndex;
    } else {
        entry = savetimelist.back();
    }
    nextTime = Data::pbData.newUserInfo.playTimeForThisConnect + static_cast<float>(entry);
}

void GameManager::CheckAutoSaveTime() {
    if (Data::pbData.newUserInfo.playTimeForThisConnect >= nextTime) {
        // The next deadline is set before saving, so a save is requested once per interval
        // whatever its outcome.
        SetNextSaveTime();
        Data::SaveServer();
    }
}

// A start time of 0 means unset and is filled on first use. The result is server clock time since
// then, not a sum of frames, so slow motion and game speed do not affect it.
void GameManager::SetTime() {
    auto& user = Data::pbData.newUserInfo;
    if (user.playstart_Time == 0) user.playstart_Time = ServerTicks();
    currentPlayTime = TimeSpan(ServerTicks() - user.playstart_Time);
}

void GameManager::UpdateAdBuffTimers() {
    auto& user = Data::pbData.newUserInfo;
    const std::size_t slots = adBuffTimeArray.size() < 3 ? adBuffTimeArray.size() : 3;
    // Auto-buff holds the slots at 1, which reads as active. The party is recalculated only when
    // one of the compared slots had another value, not every frame. Returning early leaves the
    // saved times untouched; when auto-buff ends, the slots run down from 1 second and expire
    // normally.
    if (AdBuffPanel::CheckAutoBuff()) {
        bool changed = false;
        for (std::size_t i = 0; i < slots; ++i) {
            if (adBuffTimeArray[i] != 1.0f) changed = true;
        }
        if (changed) {
            for (float& slot : adBuffTimeArray) slot = 1.0f;
            if (Player* player = Player::Instance()) player->PlayerInit();
        }
        return;
    }
    for (std::size_t i = 0; i < adBuffTimeArray.size(); ++i) {
        float& slot = adBuffTimeArray[i];
        if (slot > 0) {
            // Uses unscaled time, so neither a pause nor a faster game speed changes how long a
            // buff lasts.
            slot -= Time::unscaledDeltaTime();
            // Landing on exactly 0 would leave the buff inactive without its expiry; go round once more.
            if (slot == 0.0f) slot = 1.0f;
        }
        // Below zero is the one-time sign of expiry and 0 means inactive. A slot at 0.010 after a
        // frame of 0.016 becomes -0.006, so the panel is told once, the slot returns to 0 and the
        // party is recalculated without the buff.
        if (slot < 0) {
            slot = 0;
            if (AdBuffPanel* panel = AdBuffPanel::inst()) panel->BuffTimeOut(static_cast<int>(i));
            if (Player* player = Player::Instance()) player->PlayerInit();
        }
        // Mirrored every frame so that a save at any moment carries the current remaining time.
        if (i < user.adBuffTimeList.size()) user.adBuffTimeList[i] = slot;
    }
}

void GameManager::Day1MailPresent() {
    auto& user = Data::pbData.newUserInfo;
    // Presents are considered only up to the third login day. The saved index says which one is
    // next, and an index outside the list means there is nothing left to send.
    if (user.loginDay > 3) return;
    if (user.Day1MailPresentIndex < 0 ||
        user.Day1MailPresentIndex >= static_cast<int32_t>(day1MailPresentTimelist.size())) {
        return;
    }
    const auto index = static_cast<std::size_t>(user.Day1MailPresentIndex);
    // Thresholds are taken in order, one mail per call at most. If play time is already past two
    // of them, the second mail follows on the next frame.
    if (user.playTimeforThisDay < day1MailPresentTimelist[index]) return;
    const DateTime now = ServerManager::ServerTime();
    MailData mail;
    mail.title = LanguageManager::GetTranslate(2142);
    mail.content = LanguageManager::GetTranslate(2141);
    // The server clock runs in UTC: its own fields are the mail's UTC dates.
    mail.inDate = MailDate::ToText(now);
    mail.sentDate = MailDate::ToText(now);
    mail.expirationDate = MailDate::ToText(now + TimeSpan::FromDays(1));
    mail.receivableDate = MailDate::ToText(now + TimeSpan::FromDays(1));
    mail.nickname = "GM";
    mail.author = "GM";
    mail.isNew = true;
    mail.isRecieved = false;
    MailItem ticket;
    ticket.itemType = 6;
    // Falls back to item 0 when the item list is shorter than the list of times.
    ticket.itemIndex = index < day1mailItemIndex.size() ? day1mailItemIndex[index] : 0;
    ticket.itemCount = 10;
    mail.items.push_back(ticket);
    user.mailDataList.push_back(std::move(mail));
    // Runs after the mail has joined the list, so the check can take it into account.
    AlarmRed::Check();
    ++user.Day1MailPresentIndex;
}

void GameManager::ReviewCheck() {
    auto& user = Data::pbData.newUserInfo;
    // Asks only after more than 3600 seconds, one hour, of total play. This runs every frame, so
    // the cheap flag and counter tests come before the look-ups of panels and pop-ups.
    if (user.isReview || user.playTimeTotal <= 3600) return;
    if (TutorialManager::IsOverlayActive()) return;
    UIManager* root = UIManager::Instance();
    if (root && root->active_bottom_panel.Get()) return;
    PopupRef* popups = PopupRef::inst();
    if (popups) {
        if (RectTransform* shown = popups->showRect.Get(); shown && !shown->gameObject().children().empty()) return;
    }
    const int64_t now = ServerTicks();
    // Measures from the previous request, not from the first start. The first request comes as
    // soon as the screen allows, and the next ones at least 1, 7 and 30 days after the one before.
    auto after = [&](double days) { return user.review_requestTime + TimeSpan::FromDays(days).Ticks() <= now; };
    bool request = false;
    switch (user.reviewRequestCount) {
        case 0:
            request = true;
            break;
        case 1:
            request = after(1);
            break;
        case 2:
            request = after(7);
            break;
        case 3:
            request = after(30);
            break;
        default:
            break;
    }
    if (!request) return;
    // Counted only once shown: a request counted while the game has no review pop-up would keep the pop-up from
    // the player once it exists.
    Popups* review = popups && PopupRegistry::Find(ReviewPopName) ? popups->GetPopup(ReviewPopName) : nullptr;
    if (!review) return;
    review->Show(ReviewSortOrder);
    // Read before the count goes up, so 3 here means the fourth request has just been shown.
    // Setting isReview then ends the requests for good.
    if (user.reviewRequestCount == 3) user.isReview = true;
    ++user.reviewRequestCount;
    user.review_requestTime = now;
    Data::SaveLocal();
}

void GameManager::ShowingPopups() {
    const auto& user = Data::pbData.newUserInfo;
    // Packs chapter and stage into one number: chapter 3 stage 1 gives 31 and passes the test,
    // while 30 does not. The flag is set before the coroutine starts, so later calls in the same
    // run do not start a second one.
    const int n = user.bestChapter * 10 + user.bestStage;
    if (n > 30 && !toDayConnect) {
        toDayConnect = true;
        StartCoroutine(NoticePop(n));
    }
}

Routine GameManager::NoticePop(int stage) {
    // On the first login day the whole chain stops, including the attendance reminder at the end.
    // A notice board already marked as seen skips only the board.
    if (Data::pbData.newUserInfo.loginDay == 1) co_return;
    if (!Data::pbData.userEventAttendanceData.isNotice) {
        {
            RoutineWait quiet = WaitUntil(StartPopupsMayShow);
            co_await quiet;
        }
        co_await WaitForSeconds(StartPopupDelaySeconds);
        // Held as a reference because the board may be closed during the frame that passes before
        // its tab is chosen.
        const ObjectRef<NoticePopup> board(NoticePopup::inst());
        if (NoticePopup* shown = board.Get()) {
            shown->Show(NoticePopup::SortOrder);
            co_await NextFrame();
            if (NoticePopup* live = board.Get()) live->_OnClickTab(NoticeBoardTab);
        }
    }
    // Uses the same packed number, so the reminder needs chapter 4 stage 1 or later.
    if (stage > 40) StartCoroutine(EventPop());
}

Routine GameManager::EventPop() {
    UserAttendanceData& attendance = Data::pbData.userEventAttendanceData;
    if (attendance.isTodayAttendance) co_return;
    {
        RoutineWait quiet = WaitUntil(StartPopupsMayShow);
        co_await quiet;
    }
    co_await WaitForSeconds(StartPopupDelaySeconds);
    const std::vector<int32_t>& active = attendance.attendanceActiveCheck;
    // A list with no zero left means there is nothing to remind about. An empty list also passes
    // this test, so it shows no reminder either.
    if (std::all_of(active.begin(), active.end(), [](int32_t day) { return day != 0; })) co_return;
    PopupRef* popups = PopupRef::inst();
    Popups* reminder = popups && PopupRegistry::Find(EventRewardPopName) ? popups->GetPopup(EventRewardPopName) : nullptr;
    if (!reminder) co_return;
    reminder->Show(TopSortOrder);
    // Marked only once the reminder is on screen, so a missing pop-up leaves the reminder open for
    // another attempt.
    attendance.isTodayAttendance = true;
    Data::SaveLocal();
}

void GameManager::CheckExperienceTime() {
    auto& user = Data::pbData.newUserInfo;
    // Offers the ad-removal trial from the second login day, until it has been used or marked as
    // used.
    if (user.isExperienceRemoveAD || user.loginDay < 2) return;
    if (ADManager::IsRemoveAd()) {
        // A player who already has ads removed is marked as having had the trial, so later starts
        // stop at the first test.
        user.isExperienceRemoveAD = true;
        Data::SaveLocal();
        return;
    }
    UIManager* root = UIManager::Instance();
    // With the tutorial on screen the offer is put off without setting a flag, so the next call
    // can still make it.
    if (GameObject* tutorial = root ? root->tutorialPanel.Get() : nullptr; tutorial && tutorial->activeInHierarchy())
        return;
    PopupRef* popups = PopupRef::inst();
    if (!popups || !PopupRegistry::Find(ExperienceAdRemovePopName)) return;
    if (Popups* trial = popups->GetPopup(ExperienceAdRemovePopName)) trial->Show(ExperienceAdRemovePopSortOrder);
}

void GameManager::GetExperienceAdRemove() {
    auto& user = Data::pbData.newUserInfo;
    user.isExperienceRemoveAD = true;
    // Stores the moment the trial ends, three days from now on the server clock, rather than a
    // duration. Changing the device clock does not move it.
    user.experienceAdTime = ServerTicks() + TimeSpan::FromDays(3).Ticks();
    user.experienceAdRemove = 1;
    Data::SaveLocal();
    if (Game_panel* hud = Game_panel::Instance()) {
        if (Button* button = hud->experienceRemoveAdButton.Get()) button->gameObject().SetActive(false);
    }
}

// Kills count only while the measuring time is above zero, and the first one starts the countdown
// in MosterKillCount. When that time runs out the total is logged and later kills are ignored
// until timeCount is raised again.
void GameManager::AddKillCount() {
    if (timeCount > 0) {
        ++killCount;
        isKillCountStart = true;
    }
}

void GameManager::MosterKillCount() {
    if (!isKillCountStart) return;
    timeCount -= Time::deltaTime();
    if (timeCount <= 0) {
        isKillCountStart = false;
        Debug::LogError("Kill count : " + std::to_string(killCount));
    }
}

void GameManager::SaveTest() {
    Data::SaveServer();
}

void GameManager::LoadTest() {
    Data::LoadLocal();
}

// ---- Back key, delayed actions, weighted pick ----

void GameManager::AddBackKeyAction(BackKeyEntry action) {
    // The push waits one frame, so an action added while a back press is being handled cannot be
    // taken off by that same press. It goes through DelayFrameAction and is therefore dropped when
    // there is no manager.
    DelayFrameAction([action = std::move(action)] { backKeyStack.push(action); }, 1);
}

// Works from the newest entry down until one returns true. Empty entries and those returning false
// are removed for good, so one press may clear several. With nothing left, the exit panel is
// offered, but only in normal play.
void GameManager::BackKeyAction(bool isUserCommand) {
    while (true) {
        if (backKeyStack.empty()) {
            GameManager* manager = Instance();
            if (manager && manager->IsNormalPlay()) {
                if (UIManager* root = UIManager::Instance()) root->SetVisibleExitPanel(1);
            }
            return;
        }
        // Taken off the stack before it is called, so the entry may change the stack or trigger
        // another back action without meeting itself again.
        BackKeyEntry entry = std::move(backKeyStack.top());
        backKeyStack.pop();
        if (entry && entry(isUserCommand)) return;
    }
}

// The action runs on the manager's coroutine, so without a manager it is logged and dropped rather
// than run at once.
void GameManager::DelayFrameAction(std::function<void()> act, int count) {
    GameManager* manager = Instance();
    if (!manager) {
        Debug::LogWarning("GameManager::DelayFrameAction without a game manager: the action is dropped");
        return;
    }
    manager->StartCoroutine(DelayFrameRoutine(std::move(act), count));
}

// Chances are percentages scaled by 10000, so 100 percent is 1000000. With max100 the roll covers
// the full 100, and a list adding up to 30 yields no pick about 70 percent of the time. Without it
// the roll covers only the list's own sum: chances 1 and 3 give a total of 40000, and the second
// is picked three times in four.
int GameManager::GetChance(const std::vector<float>& chancelist, bool max100) {
    double sum = 0;
    for (float chance : chancelist) sum += chance;
    const float total = max100 ? 1000000.0f : static_cast<float>(sum * 10000.0);
    return GetChanceAt(chancelist, max100, Random::Range(0.0f, total));
}

// Returns the first index whose running sum is strictly above the roll, so an entry with chance 0
// is not picked. For chances 10 and 20 the sums are 100000 and 300000: a roll of 99999 gives 0,
// 100000 gives 1, and 300000 gives -1. An empty list also gives -1, so callers have to handle it.
int GameManager::GetChanceAt(const std::vector<float>& chancelist, bool /*max100*/, float r) {
    double running = 0;
    for (std::size_t i = 0; i < chancelist.size(); ++i) {
        running += static_cast<double>(chancelist[i]) * 10000.0;
        if (running > r) return static_cast<int>(i);
    }
    return -1;
}

// These values outlive any single manager. Without the reset, back-key actions, a pause claim or a
// trace callback from an earlier session would carry over into the next.
void GameManager::ResetStatics() {
    backKeyStack = {};
    cameraDic.clear();
    pauseClaim = false;
    toDayConnect = false;
    equipFirst = false;
    frameStepTrace = {};
}
