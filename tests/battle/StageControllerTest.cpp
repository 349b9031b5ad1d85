/*
 * Plays the stage loop from wave to boss to the next stage, along with its ways out: defeat, boss
 * timeout, loop mode and defeat in a dungeon. The fixture builds a real manager, pools and panels,
 * and the tests drive them by changing the mode, felling the listed monsters and stepping frames.
 * A frame here stands for a tenth of a second of game time, so 30 steps are the three seconds
 * before a boss. Progress is read back from the global save data and from preferences kept in a
 * folder made for the test. Two tests at the top need no scene and check the wave and tutorial
 * rules directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "battle/BattleScene.h"
#include "battle/Boss_devil_dog.h"
#include "battle/ClearPanel.h"
#include "battle/Monster.h"
#include "battle/ObjectpoolManager.h"
#include "battle/StageController.h"
#include "guide/TutorialManager.h"
#include "battle/StageDeadPanel.h"
#include "data/Data.h"
#include "data/MonsterStatInfo.h"
#include "engine/io/DataPath.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "events/DailyQuestPanel.h"
#include "minigames/DronePanel.h"
#include "modes/MateRescueDungeonObject.h"
#include "modes/MysteryDungeonBattlePanel.h"
#include "shop/PassQuestFunction.h"
#include "social/Friend.h"
#include "tests/ui/GameUiFixture.h"
#include "ui/Game_panel.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/Top_panel.h"

namespace {
using Mode = GameManager::GAMEMODE;

// The game scene's stage objects: the manager with its stage loop, the pools, the HUD's stage widgets and
// the clear panel; saves and preferences in a folder of the test's own.
class StageControllerTest : public GameUiFixture {
protected:
    // The data path has to point at the new folder before the preferences are reset, so that they
    // are next read from there and not from another test's folder. The base set-up comes first
    // because it provides the manager that the stage loop is attached to.
    void SetUp() override {
        GameUiFixture::SetUp();
        // The counter separates the tests of one process and the process id separates test
        // programs running side by side.
        static int run = 0;
        folder = std::filesystem::path(testing::TempDir()) /
                 ("stage-" + std::to_string(::getpid()) + "-" + std::to_string(++run));
        // A process id can come round again, so a folder left by an earlier run is emptied first.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        DataPath::Set(folder.string());
        PlayerPrefs::ResetInstanceForTests();
        Random::InitState(7);
        // The boss clear test checks that the advance is saved locally, so saving has to be on.
        Data::allowSave = true;
        // A player past the tutorial: its lessons would pause the stage loop.
        user().tutorialClearList.assign(std::begin(TutorialManager::Segments), std::end(TutorialManager::Segments));
        // Two chapters of monster growth; later chapters repeat the last row's.
        MonsterStatInfo::list = {{1.0f, std::vector<float>(10, 1.0f), 2.0f, 3.0f, 5.0f},
                                 {2.0f, std::vector<float>(10, 1.5f), 3.0f, 3.0f, 5.0f}};
        loop = &manager->gameObject().AddComponent<StageController>();
        // Monsters whose set-up succeeds: a failed one restarts the stage.
        BattleScene::BuildPools();
        GameObject::Instantiate(Game_panel::Template);
        GameObject::Instantiate(ClearPanel::Template);
    }

    // The folder goes last, after the preferences and the scene that may still use it have been
    // shut down.
    void TearDown() override {
        Game_panel::ResetStatics();
        MonsterStatInfo::ResetForTests();
        PlayerPrefs::ResetInstanceForTests();
        GameUiFixture::TearDown();
        std::filesystem::remove_all(folder);
    }

    NewUserInfo& user() { return Data::pbData.newUserInfo; }
    // Counts list entries, not life. KillAll removes no entries itself, so the number can change
    // only once the game has reacted.
    int alive() const { return static_cast<int>(manager->aliveMonsterList.size()); }

    // Every monster of the list falls and goes back to its pool, as a kill does.
    void KillAll() {
        for (const ObjectRef<Monster>& entry : manager->aliveMonsterList) {
            // An entry whose monster no longer exists yields null and is skipped.
            if (Monster* monster = entry.Get()) {
                // Life reaches 0 before the object is switched off, so whatever reacts to the
                // switch-off already finds a dead monster.
                monster->monsterCurrentLife = 0;
                monster->gameObject().SetActive(false);
            }
        }
    }
    // Clears waves until the mode changes or count waves are done.
    void ClearWaves(int count) {
        // The mode is checked before each kill, so a boss that follows the last wave is left
        // standing.
        for (int wave = 0; wave < count && manager->currentGameMode == Mode::STAGEMODE; ++wave) {
            KillAll();
            // Ten frames, one second, let the loop notice the empty field and set up the next
            // wave.
            Step(10);
        }
    }

    std::filesystem::path folder;
    StageController* loop = nullptr;
};
}  // namespace

TEST(StageWaves, CountAndPlacementFollowTheStage) {
    struct Case {
        int chapter, stage, least, most;
    };
    Random::InitState(3);
    // In chapter 1 the step lies between stages 5 and 6, where a fixed 3 becomes 6 to 9. From 10-1
    // the range is 15 to 22, and chapter 400 shows that it grows no further.
    for (const Case c : {Case{1, 1, 3, 3}, Case{1, 5, 3, 3}, Case{1, 6, 6, 9}, Case{5, 2, 10, 15}, Case{10, 1, 15, 22},
                         Case{400, 7, 15, 22}}) {
        std::set<int> seen;
        // Both ends of the range have to turn up among the draws. With eight possible counts at
        // most, 400 draws leave practically no room for missing one. The set is sorted, so its
        // first and last entries are the smallest and largest count.
        for (int draw = 0; draw < 400; ++draw) seen.insert(StageController::WaveMonsterCount(c.chapter, c.stage));
        EXPECT_EQ(*seen.begin(), c.least) << c.chapter << "-" << c.stage;
        EXPECT_EQ(*seen.rbegin(), c.most) << c.chapter << "-" << c.stage;
    }
    // The sixth monster starts a second row: half a unit further right and a hundredth further back.
    EXPECT_EQ(StageController::WaveMonsterPosition(0, 0), Vector3(8.0f, 1.6f, -1.0f));
    const Vector3 sixth = StageController::WaveMonsterPosition(5, 2);
    EXPECT_FLOAT_EQ(sixth.x, 8.0f + 1.25f + 0.5f);
    EXPECT_FLOAT_EQ(sixth.y, 1.8f);
    EXPECT_FLOAT_EQ(sixth.z, -1.0f + 0.2f + 0.01f);
}

TEST(StageTutorials, StageNumbersStartTheirTutorial) {
    struct Case {
        int stageNumber;
        std::set<int> done;
        int started;
    };
    // The stage number is chapter * 10 + stage, and -1 means that nothing starts. What is already
    // done matters: 1-1 starts tutorial 0 only once 68 is done, and 1-5 starts 18 first and 45
    // after it.
    const Case cases[] = {
        {11, {}, -1},   {11, {68}, 0}, {11, {68, 0}, -1}, {15, {}, 18},   {15, {18}, 45},
        {19, {25}, 95}, {41, {}, 120}, {52, {}, 55},      {88, {55}, -1}, {20, {}, -1},
    };
    for (const Case& c : cases) {
        const auto done = [&c](int tutorial) { return c.done.count(tutorial) > 0; };
        EXPECT_EQ(StageController::StageTutorial(c.stageNumber, done), c.started) << "stage " << c.stageNumber;
    }
}

TEST_F(StageControllerTest, WavesLeadToTheBossThreeSecondsLater) {
    user().userChapter = 1;
    user().userStage = 3;
    manager->ChangeGameMode(0);
    EXPECT_EQ(alive(), 3) << "the first wave stands at once";
    // Three cleared waves move the phase from 0 to 3, which leaves the fourth wave on the field.
    ClearWaves(3);
    EXPECT_EQ(manager->currentGameMode, Mode::STAGEMODE);
    EXPECT_EQ(manager->currentPhase, 3);
    KillAll();
    // Steps one frame at a time to stop right at the mode change. ClearWaves would run on for up
    // to ten frames and use up part of the 30 counted below.
    for (int frame = 0; frame < 20 && manager->currentGameMode == Mode::STAGEMODE; ++frame) Step();
    ASSERT_EQ(manager->currentGameMode, Mode::STAGEBOSSMODE) << "the fourth wave ends in the stage boss";
    EXPECT_EQ(manager->currentPhase, 4);
    Step(29);
    EXPECT_EQ(alive(), 0) << "no boss before three seconds of game time";
    Step(1);
    ASSERT_EQ(alive(), 1);
    EXPECT_TRUE(manager->aliveMonsterList.front()->isBoss);
}

TEST_F(StageControllerTest, TheBossClearAdvancesTheStageAndSavesLocally) {
    user().userChapter = 2;
    user().userStage = 4;
    manager->ChangeGameMode(1);
    // The boss appears on frame 30, so 31 steps leave it standing with one frame to spare.
    Step(31);
    ASSERT_EQ(alive(), 1);
    if (GameObject* banner = Game_panel::Instance()->enterStageBossPanel.Get()) banner->SetActive(false);
    // Set by hand, because KillAll pays out no gold; the clear panel must pick up this amount.
    manager->getGold = 1234;
    KillAll();
    Step(2);
    ClearPanel* panel = ClearPanel::Instance();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->gameObject().activeSelf()) << "the clear panel follows the boss";
    EXPECT_EQ(panel->gameObject().parent(), holder->gamePopParent.Get()) << "over the field on the main canvas";
    EXPECT_EQ(panel->tempGoldValue, 1234);
    // With the 2 steps above this makes 60 frames, six seconds after the kill. The advance has to
    // come within the next 3.
    Step(58);
    EXPECT_EQ(user().userStage, 4) << "not before the six-second pause after the boss";
    Step(3);
    EXPECT_EQ(manager->currentGameMode, Mode::STAGEMODE);
    EXPECT_EQ(user().userChapter, 2);
    EXPECT_EQ(user().userStage, 5);
    EXPECT_EQ(user().bestStage, 5);
    EXPECT_FALSE(Data::pbDic.empty()) << "the advance is saved locally";
    EXPECT_GT(alive(), 0) << "the next stage's first wave";
}

TEST_F(StageControllerTest, DefeatOnTheWavesGoesOneStageBackIntoLoopMode) {
    struct Case {
        int chapter, stage, chapterAfter, stageAfter;
    };
    // The first stage of the game has nothing before it and stays 1-1. From 3-1 the way back
    // crosses into the chapter before, to its tenth stage, 2-10.
    for (const Case c : {Case{1, 1, 1, 1}, Case{1, 7, 1, 6}, Case{3, 1, 2, 10}}) {
        user().userChapter = c.chapter;
        user().userStage = c.stage;
        user().bestChapter = c.chapter;
        user().bestStage = c.stage;
        // The case before has left loop mode on, so it is switched off to show that this defeat
        // turns it on.
        manager->isLoop = false;
        manager->ChangeGameMode(0);
        loop->PlayerDead();
        EXPECT_EQ(user().userChapter, c.chapterAfter) << c.chapter << "-" << c.stage;
        EXPECT_EQ(user().userStage, c.stageAfter) << c.chapter << "-" << c.stage;
        EXPECT_EQ(user().bestChapter * 10 + user().bestStage, c.chapter * 10 + c.stage) << "the best stays";
        EXPECT_TRUE(manager->isLoop);
        EXPECT_EQ(PlayerPrefs::Instance().GetString("isLoop"), "true");
    }
    // In loop mode a cleared wave is followed by wave 0 again.
    ClearWaves(6);
    // Outside loop mode four waves lead to the boss, so six cleared waves without a mode change
    // show that the loop holds.
    EXPECT_EQ(manager->currentGameMode, Mode::STAGEMODE);
    EXPECT_EQ(manager->currentPhase, 0);
}

TEST_F(StageControllerTest, ABossTimeoutTurnsLoopModeOnAtTheSameStage) {
    user().userChapter = 4;
    user().userStage = 6;
    manager->ChangeGameMode(1);
    EXPECT_FALSE(manager->isLoop);
    Step(31);
    if (GameObject* banner = Game_panel::Instance()->enterStageBossPanel.Get()) banner->SetActive(false);
    ASSERT_EQ(alive(), 1);
    // The boss has been there since frame 30, so these steps end 200 frames, 20 seconds, into the
    // fight, just before time runs out. Three more frames must be enough to stop it.
    Step(199);
    EXPECT_FALSE(manager->processstop);
    Step(3);
    EXPECT_TRUE(manager->processstop);
    // The cast gives null both for a panel that was never opened and for one of another type, so
    // the assertion below covers both.
    auto* defeat = dynamic_cast<StageDeadPanel*>(registry->Existing("stageDeadPanel"));
    ASSERT_NE(defeat, nullptr);
    EXPECT_EQ(defeat->state, PopupState::Show);
    EXPECT_EQ(defeat->gameObject().parent(), holder->gamePopParent.Get()) << "over the field on the main canvas";
    Step(60);
    EXPECT_EQ(manager->currentGameMode, Mode::STAGEMODE) << "the countdown returns to the stage";
    EXPECT_TRUE(manager->isLoop);
    EXPECT_EQ(user().userChapter, 4);
    // A timeout keeps the stage, unlike a defeat on the waves, which goes one back.
    EXPECT_EQ(user().userStage, 6) << "the stage does not go back";
    EXPECT_EQ(defeat->state, PopupState::Hide);
}

TEST_F(StageControllerTest, TheChapterTurnsAfterStageTen) {
    struct Case {
        int chapter, stage, bestChapter, bestStage;
        int chapterAfter, stageAfter, bestChapterAfter, bestStageAfter;
        // A new best chapter sends the drone out.
        int droneInspections;
    };
    // The last case replays 2-10 with a best of 5-3: the current stage moves on to 3-1, while the
    // best stays and no drone is sent.
    const Case cases[] = {
        {1, 9, 1, 9, 1, 10, 1, 10, 0},
        {1, 10, 1, 10, 2, 1, 2, 1, 1},
        {2, 10, 5, 3, 3, 1, 5, 3, 0},
    };
    GameObject::Create("Services").AddComponent<DronePanel>();
    // Gives the new panel a frame to start before its overlay is asked for.
    Step();
    // The inspection shows the drone's overlay again after a day's last reward.
    GameObject* overlay = DronePanel::Overlay();
    ASSERT_NE(overlay, nullptr);
    TextMeshPro_OutlineObject& nextStep = *Top_panel::Instance()->nextSteptxt;
    for (const Case& c : cases) {
        // Overlay and text are cleared for each case, so what is found afterwards comes from this
        // stage change.
        overlay->SetActive(false);
        nextStep.SetText("");
        user().userChapter = c.chapter;
        user().userStage = c.stage;
        user().bestChapter = c.bestChapter;
        user().bestStage = c.bestStage;
        loop->NextStage();
        EXPECT_EQ(user().userChapter, c.chapterAfter);
        EXPECT_EQ(user().userStage, c.stageAfter);
        EXPECT_EQ(user().bestChapter, c.bestChapterAfter);
        EXPECT_EQ(user().bestStage, c.bestStageAfter);
        EXPECT_EQ(overlay->activeSelf(), c.droneInspections == 1);
        EXPECT_FALSE(nextStep.text->text.empty()) << "the top bar names the next step";
    }
}

TEST_F(StageControllerTest, TheLoopPreferenceSurvivesARestart) {
    EXPECT_FALSE(StageController::ReadLoopPreference()) << "missing: off";
    // Dropping the loaded instance forces the next read to come from storage, as after a restart.
    // Without it the check would see just the value in memory.
    PlayerPrefs::ResetInstanceForTests();
    EXPECT_EQ(PlayerPrefs::Instance().GetString("isLoop"), "false") << "and written so";
    StageController::SetLoop(true);
    PlayerPrefs::ResetInstanceForTests();
    EXPECT_TRUE(StageController::ReadLoopPreference());
    // Mode 1 is the stage boss; it overwrites the true stored above.
    manager->ChangeGameMode(1);
    EXPECT_EQ(PlayerPrefs::Instance().GetString("isLoop"), "false") << "the stage boss turns it off";
}

TEST_F(StageControllerTest, AChapterBeyondTheMonsterTableStillFights) {
    user().userChapter = 5000;
    user().userStage = 7;
    manager->ChangeGameMode(0);
    EXPECT_GE(alive(), 15);
    // A life that growth had pushed to zero or below would fail here, even though the monster
    // stands in the list.
    for (const ObjectRef<Monster>& entry : manager->aliveMonsterList) EXPECT_GT(entry->monsterCurrentLife, 0);
    ClearWaves(4);
    EXPECT_EQ(manager->currentGameMode, Mode::STAGEBOSSMODE);
}

TEST_F(StageControllerTest, ADefeatInADungeonEndsThatDungeonsFight) {
    GameObject& services = GameObject::Create("Services");
    MysteryDungeonBattlePanel& mystery = services.AddComponent<MysteryDungeonBattlePanel>();
    GameObject& bossObject = GameObject::Instantiate(Boss_devil_dog::Template);
    manager->devil_dog = bossObject.GetComponent<Boss_devil_dog>();
    GameObject& rescueObject = GameObject::Create("MateRescueDungeonObject");
    manager->mateRescueDungeon = &rescueObject.AddComponent<MateRescueDungeonObject>();
    struct Case {
        Mode mode;
        bool bossEnd, mysteryEnd, rescueEnd;
    };
    // The gold dungeon sets none of the three flags, so a defeat there must leave the other
    // dungeons alone.
    const Case cases[] = {
        {Mode::GOLDMODE, false, false, false},
        {Mode::BOSSMODE, true, false, false},
        {Mode::MYSTERY, false, true, false},
        {Mode::BUDDY, false, false, true},
    };
    for (const Case& c : cases) {
        manager->devil_dog->isBossEnd = false;
        mystery.isEndMysteryDungeon = false;
        // Reset for each case; entry 2 is the one the mystery dungeon draws on, going from 5 to 4.
        Data::pbData.newUserInfo.dungeonTicketList = {5, 5, 5, 5};
        manager->mateRescueDungeon->isEnd = false;
        // Written directly instead of through ChangeGameMode, so the case tests the reaction to
        // the defeat without starting a dungeon.
        manager->currentGameMode = c.mode;
        loop->PlayerDead();
        EXPECT_EQ(manager->devil_dog->isBossEnd, c.bossEnd) << static_cast<int>(c.mode);
        EXPECT_EQ(mystery.isEndMysteryDungeon, c.mysteryEnd) << static_cast<int>(c.mode);
        EXPECT_EQ(Data::pbData.newUserInfo.dungeonTicketList[2], c.mysteryEnd ? 4 : 5)
            << "the mystery game over spends its ticket, mode " << static_cast<int>(c.mode);
        EXPECT_EQ(manager->mateRescueDungeon->isEnd, c.rescueEnd) << static_cast<int>(c.mode);
        EXPECT_EQ(manager->currentGameMode, c.mode) << "the dungeon ends itself";
    }
}

TEST_F(StageControllerTest, AStageStartAsksForFriendRequestsAndAStageClearCountsTheDailyQuest) {
    GameObject& services = GameObject::Create("Services");
    Friend& friends = services.AddComponent<Friend>();
    DailyQuestPanel& quests = services.AddComponent<DailyQuestPanel>();
    user().userChapter = 1;
    user().userStage = 3;
    manager->ChangeGameMode(0);
    EXPECT_EQ(friends.requestChecks, 1);
    ClearWaves(3);
    EXPECT_EQ(quests.dailyUpdates, 0) << "a cleared wave is no stage clear";
    // Phase 4 is the boss's phase, so the next call counts as a stage clear without a boss having
    // to be fought.
    manager->currentPhase = 4;
    loop->NextPhase();
    EXPECT_EQ(quests.dailyUpdates, 1) << "the stage clear";
    EXPECT_EQ(quests.weeklyUpdates, 0) << "stage clears never count weekly";
    EXPECT_EQ(user().userStage, 4);
}

namespace {
// Goals are stage numbers of the form chapter * 10 + stage, so moving from 2-4 to 2-5 reaches 25.
// That passes 21 and 23 together and sets the step to 3. The second clear reaches 26, still short
// of 30, and the step stays.
TEST_F(StageControllerTest, ANewBestStageCompletesEveryStagePassStepItReaches) {
    using Q = PassQuestFunction::PassQuestType;
    const auto row = [](const char* id, Q type, int32_t goal) {
        PassQuestFunction::PassQuestInfo info;
        info.idx = id;
        info.type = type;
        info.goal = goal;
        return std::pair<const std::string, PassQuestFunction::PassQuestInfo>(id, info);
    };
    PassQuestFunction::info = {row("PAST000001", Q::STAGE, 21), row("PAST000002", Q::STAGE, 23),
                               row("PAST000003", Q::STAGE, 30)};
    user().userChapter = user().bestChapter = 2;
    user().userStage = user().bestStage = 4;  // 24, then 25 after the clear
    loop->NextStage();
    EXPECT_EQ(user().passSaveList[1].nowStep, 3) << "goals 21 and 23 at once, not 30";
    loop->NextStage();
    EXPECT_EQ(user().passSaveList[1].nowStep, 3);
    // The quest table is static, so it is put back before another test can read these three rows.
    PassQuestFunction::ResetForTests();
}
}  // namespace
