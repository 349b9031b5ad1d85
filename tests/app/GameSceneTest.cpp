/*
 * Plays the real game scene against a local backend process and checks that battle, HUD, rewards
 * and saves agree with each other. Each test first goes through ReachGameScene, from the loading
 * scene to a live party, and then steps fixed frames while the game plays on. Expected values come
 * from the same shared state the game writes, chiefly Data::pbData and the managers' instances, so
 * they are read at the moment of comparison. Game time is simulated but the backend answers in
 * real time, which is why waits are bounded in frames and the stepping yields.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "app/LoadingManager.h"
#include "app/Scenes.h"
#include "app/ScriptedPlayer.h"
#include "app/ScriptedTaps.h"
#include "backend/QuorFunnel.h"
#include "backend/QuorServer.h"
#include "backend/QuorSettings.h"
#include "backend/ServerManager.h"
#include "battle/ClearPanel.h"
#include "battle/Damage_text.h"
#include "battle/GameManager.h"
#include "battle/GameObjectPool.h"
#include "battle/Monster.h"
#include "battle/MonsterLifeBarObject.h"
#include "battle/ObjectpoolManager.h"
#include "battle/Player.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/ENV.h"
#include "data/ExcelLoadForService.h"
#include "data/ExcelReader.h"
#include "data/LanguageManager.h"
#include "data/LocalSave.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/io/DataPath.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Settings.h"
#include "engine/text/Formatter.h"
#include "events/DailyQuestPanel.h"
#include "guide/TutorialManager.h"
#include "guide/UnlockData.h"
#include "guide/UnlockPop.h"
#include "shop/PassQuestFunction.h"
#include "shop/QuorShopPackage.h"
#include "skills/SkillManager.h"
#include "social/Friend.h"
#include "tests/app/NewPlayerStart.h"
#include "tests/support/DevServerProcess.h"
#include "tests/support/StepUntil.h"
#include "ui/AlarmRed.h"
#include "ui/Game_panel.h"
#include "ui/IdleRewardPanel.h"
#include "ui/MainCanvasRef.h"
#include "ui/PowerUpdatePanel.h"
#include "ui/TermsPanel.h"
#include "ui/Top_panel.h"
#include "ui/UIManager.h"

namespace {
// Sixty steps make one second of game time; the limits below are written that way, so 60 * 60 * 10
// frames are ten minutes.
constexpr double FrameSeconds = 1.0 / 60.0;

// The real game scene after a new player's start-up against the local backend, then stepped.
class GameSceneRun : public NewPlayerStart {
protected:
    GameSceneRun() : NewPlayerStart("puppy-game-scene-") {}

    // The loading scene, the login and the terms as a new player taps them, the comic, then the game scene.
    static bool ReachGameScene() {
        SceneManager::LoadScene(Scenes::Loading);
        // The scene's name alone is not enough: the tests use the party straight away, so the wait
        // also needs Player::Instance(). It gives up after 600 s of game time.
        return ::StepUntil([] { return SceneManager::GetActiveScene().name() == Scenes::Game && Player::Instance(); },
                           60 * 600, FrameSeconds);
    }

    // Game time; the network answers in real time, so the run yields now and then.
    static void StepFrame(int frame) {
        Engine::Step(FrameSeconds);
        // One real millisecond per half second of game time: without it the loop could run through
        // minutes of play before a reply had a chance to arrive.
        if (frame % 30 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
};

// Tells whether the object lies in the pool's queue, that is, handed back and ready to be used
// again. It compares addresses, so another object with the same content does not count.
bool Waiting(const GameObjectPool& pool, const GameObject& object) {
    return std::any_of(pool.queue.begin(), pool.queue.end(),
                       [&object](const ObjectRef<GameObject>& entry) { return entry.Get() == &object; });
}
}  // namespace

// A frame after the start sequence the shop list is asked for once, and its reply reaches the package list.
TEST_F(GameSceneRun, TheShopListIsFetchedAFrameAfterTheStart) {
    ASSERT_TRUE(ReachGameScene());
    GameManager* manager = GameManager::Instance();
    ASSERT_TRUE(manager && manager->startSequence);
    // Counts the shop list requests in the backend's own log. A log that can't be read gives -1,
    // which can't be mistaken for a count of none.
    const auto ShopListPosts = [this] {
        const auto requests = devserver.Requests();
        EXPECT_TRUE(requests);
        return requests ? std::count_if(requests->begin(), requests->end(),
                                        [](const auto& r) { return r.value("path", "") == QuorServer::getShopList; })
                        : -1;
    };
    ASSERT_TRUE(::StepUntil([] { return QuorShopPackage::setDataCalls > 0; }, 600, FrameSeconds));
    ::StepUntil([] { return false; }, 30, FrameSeconds);
    // The 30 extra frames above give a second request time to show itself. Both ends are counted:
    // one request at the backend and one reply handed to the package list.
    EXPECT_EQ(ShopListPosts(), 1);
    EXPECT_EQ(QuorShopPackage::setDataCalls, 1);
}

TEST_F(GameSceneRun, TheHudFollowsThePartyAndTheBattleOverMinutesOfPlay) {
    ASSERT_TRUE(ReachGameScene());
    Top_panel* top = Top_panel::Instance();
    Game_panel* hud = Game_panel::Instance();
    ObjectpoolManager* pools = ObjectpoolManager::Instance();
    GameManager* manager = GameManager::Instance();
    ASSERT_TRUE(top && hud && pools && manager);
    NewUserInfo& user = Data::pbData.newUserInfo;
    const int firstLevel = user.userLevel;

    int levelupFx = 0;
    int hudLevelUps = 0;
    // The counters are hooked up before the first frame of play, since a level gained earlier
    // would be missing from the totals compared at the end.
    top->levelupFX_3->onStart.Add([&levelupFx](TrackEntry&) { ++levelupFx; });
    hud->levelupLeft->onStart.Add([&hudLevelUps](TrackEntry&) { ++hudLevelUps; });

    bool clearShown = false;
    int bossBarChecks = 0;
    ObjectRef<GameObject> number;
    int numberShownAt = -1;
    bool numberReturned = false;
    const int lastFrame = 60 * 60 * 10;
    int frame = 0;
    for (; frame < lastFrame; ++frame) {
        StepFrame(frame);
        // The panel comes and goes during play, so it is looked for in every frame and the
        // sighting is remembered.
        if (ClearPanel* clear = ClearPanel::Instance(); clear && clear->gameObject().activeInHierarchy())
            clearShown = true;
        if (manager->currentGameMode == GameManager::GAMEMODE::STAGEBOSSMODE) {
            for (const ObjectRef<Monster>& entry : manager->aliveMonsterList) {
                const Monster* boss = entry.Get();
                // Only a boss that is hurt but alive tells whether the bar follows. At 250 of 1000
                // life, for example, the bar must be a quarter of its full width, to within a
                // thousandth.
                if (!boss || !boss->isBoss || boss->monsterCurrentLife >= boss->monsterLife ||
                    boss->monsterCurrentLife <= 0)
                    continue;
                MonsterLifeBarObject* bar = hud->bossLifeBar.Get();
                ASSERT_NE(bar, nullptr);
                EXPECT_EQ(boss->lifeBarObject.Get(), bar) << "the stage boss uses the HUD's bar";
                EXPECT_NEAR(bar->hpRect->rect().width / bar->midSizeWidth(),
                            boss->monsterCurrentLife / boss->monsterLife, 1e-3)
                    << "the bar falls with the boss's life";
                ++bossBarChecks;
            }
        }
        // Picks one damage number to follow through its life: it must carry text and must not be
        // waiting in the pool, since one in the queue is not on screen.
        if (!number) {
            for (Damage_text* text : Object::FindObjectsOfType<Damage_text>()) {
                if (!text->damageValueText || text->damageValueText->text.empty()) continue;
                if (Waiting(pools->damage, text->gameObject())) continue;
                number = &text->gameObject();
                numberShownAt = frame;
                break;
            }
        } else if (!numberReturned && frame - numberShownAt <= 3 * 60) {
            // The number has three seconds, 180 frames, to come back. After that the search stops
            // and the flag stays false, so the run goes on to its ten-minute limit and the check
            // below fails.
            numberReturned = Waiting(pools->damage, *number);
        }
        // Ends the run early once everything has been seen, but not before three minutes of play,
        // so that the pool's reuse and the level-up counts are judged over a fair stretch.
        const bool done =
            clearShown && bossBarChecks > 0 && numberReturned && user.userLevel > firstLevel && frame > 60 * 60 * 3;
        if (done) break;
    }
    SCOPED_TRACE("after " + std::to_string(frame / 60) + " s of play");

    EXPECT_EQ(top->userGoldValueText->text, Formatter::FormatNumber(static_cast<double>(user.gold), "N0"));
    EXPECT_GT(user.gold, 0);
    EXPECT_EQ(top->userLevelText->text, "LV. " + std::to_string(user.userLevel));
    const DBManager* tables = DBManager::Instance();
    ASSERT_NE(tables, nullptr);
    // The table starts at level 1, so level 1 reads entry 0. The bound is checked first because
    // the next line indexes with it.
    ASSERT_LT(static_cast<std::size_t>(user.userLevel - 1), tables->exp.size());
    EXPECT_NEAR(top->userExpImage->fillAmount(), user.exp / tables->exp[static_cast<std::size_t>(user.userLevel - 1)],
                1e-4);

    ASSERT_TRUE(number) << "a damage number was shown from the pool";
    EXPECT_TRUE(numberReturned) << "the damage number went back to its pool";
    // Minutes of battle show far more hits than this. A count that grew with the hits would mean
    // that numbers are made anew instead of being taken from the queue.
    EXPECT_LE(pools->damage.MadeCount(), 60) << "the numbers are used again";

    EXPECT_TRUE(clearShown) << "the stage-clear panel shows at a clear";
    ASSERT_NE(ClearPanel::Instance(), nullptr);
    ASSERT_NE(MainCanvasRef::instance(), nullptr);
    EXPECT_EQ(ClearPanel::Instance()->gameObject().parent(), MainCanvasRef::instance()->gamePopParent.Get())
        << "drawn on the main canvas";
    EXPECT_GT(bossBarChecks, 0) << "a boss fight was seen";

    const PassQuestSaveData& killPass = Data::pbData.newUserInfo.passSaveList[2];
    // Either sign is enough: kills that completed a step have moved nowStep past 1, and kills
    // short of that show as progress in step 1.
    EXPECT_TRUE(killPass.nowStep > 1 || PassQuestFunction::GetProgress(2, 1) > 0) << "the kills reached the passes";
    ASSERT_NE(DailyQuestPanel::inst(), nullptr);
    EXPECT_GT(DailyQuestPanel::inst()->dailyUpdates, 0) << "the kills reached the daily quests";
    EXPECT_GT(DailyQuestPanel::inst()->weeklyUpdates, 0);

    ASSERT_GT(user.userLevel, firstLevel) << "the party levelled up";
    // Compared with the levels gained rather than with a fixed number: from level 1 to 4, each
    // effect must have started three times.
    EXPECT_EQ(levelupFx, user.userLevel - firstLevel) << "the top bar's level-up effect, once a level";
    EXPECT_EQ(hudLevelUps, user.userLevel - firstLevel) << "the HUD's level-up, once a level";

    // A party change shows the power toast with the party's power.
    Player* party = Player::Instance();
    PowerUpdatePanel* toast = PowerUpdatePanel::Instance();
    ASSERT_TRUE(party && toast);
    // Hands the party its own first equipment entry again, so the toast can be checked without
    // bringing in a new item.
    party->ChangeEquipment(party->equipmentArray[0], party->equipmentTypeArray[0], 0, true);
    ASSERT_TRUE(toast->powerText && toast->powerText->text);
    EXPECT_TRUE(toast->powerText->gameObject().activeInHierarchy());
    const std::string& shown = toast->powerText->text->text;
    // A substring search, because the toast's text may hold more than the number.
    EXPECT_NE(shown.find(Formatter::FormatNumber(static_cast<double>(party->power), "N0")), std::string::npos) << shown;
}

// The idle reward's button appears when the best stage reaches its unlock row, and scripted taps, delivered as
// fingers would, open the panel and claim the gold it shows.
TEST_F(GameSceneRun, TheIdleRewardOpensAtItsStageAndATapClaimsTheShownGold) {
    ASSERT_TRUE(ReachGameScene());
    // Past the tutorial, whose lessons would cover the button.
    Data::pbData.newUserInfo.tutorialClearList.assign(std::begin(TutorialManager::Segments),
                                                      std::end(TutorialManager::Segments));
    const UnlockData* row = UnlockData::Find(UnlockContentType::IdleGift);
    ASSERT_NE(row, nullptr) << "the game's unlock sheet has the idle reward";
    Game_panel* hud = Game_panel::Instance();
    ASSERT_TRUE(hud && hud->idleButton);
    const GameObject& button = hud->idleButton->gameObject();
    NewUserInfo& user = Data::pbData.newUserInfo;
    // Chapter and stage folded into one value, so that it can be compared with the unlock row's.
    const auto best = [&user] { return UnlockPop::GetStageValue(user.bestChapter, user.bestStage); };

    int frame = 0;
    for (; best() < row->StageValue() && frame < 60 * 60 * 10; ++frame) {
        StepFrame(frame);
        // Checked again after the step, because that frame may be the one that reaches the stage,
        // and from then on the button may show.
        if (best() < row->StageValue()) {
            ASSERT_FALSE(button.activeInHierarchy()) << "shown before its stage, at best " << best();
        }
    }
    // Fails when ten minutes were not enough, and also when the best stage jumped past the row's,
    // since the loop stops at the first value that is not below it.
    ASSERT_EQ(best(), row->StageValue());
    for (const int end = frame + 60 * 30; frame < end; ++frame) StepFrame(frame);
    ASSERT_TRUE(button.activeInHierarchy()) << "shown once its stage is reached";

    const std::string buttonPath = "CanvasRef_Sort_5/game_panel/shortcuts/idleButtonHolder/idleButton";
    const std::string receivePath = "idleRewardPanel/backgroundImage/receiveButton";
    IdleRewardPanel* panel = nullptr;
    // A screen of the scripted player's rounds may still be in front (a mission claim, a free offer): then
    // another tap 5 s later, a few times.
    for (int attempt = 0; attempt < 6 && !(panel && panel->gameObject().activeInHierarchy()); ++attempt) {
        for (const int end = frame + (attempt > 0 ? 60 * 5 : 0); frame < end; ++frame) StepFrame(frame);
        // The tap is stamped with the present time and so is due at once. The step after it gives
        // the panel a frame to open before it is looked up.
        ScriptedTaps({{buttonPath, Time::unscaledTime()}}).DeliverDue();
        StepFrame(++frame);
        panel = Object::FindObjectOfType<IdleRewardPanel>();
    }
    ASSERT_TRUE(panel && panel->goldText && panel->gameObject().activeInHierarchy()) << "the tap opened the panel";
    ASSERT_TRUE(panel->goldText->text);
    // Copied before the claim, because the panel's text may change once the gold is paid.
    const std::string shown = panel->goldText->text->text;

    const int64_t before = user.gold;
    // No frame is stepped between the two readings of the gold, so the difference is the claim
    // alone, with no gold from the battle mixed in.
    ScriptedTaps({{receivePath, Time::unscaledTime()}}).DeliverDue();
    const int64_t claimed = user.gold - before;
    ASSERT_GT(claimed, 0) << "the receive tap paid";
    EXPECT_EQ(UIManager::Instance()->ChangeNum(claimed), shown) << "the gold the panel showed";

    // Read straight after the tap, again without a step: the claim must already have reached the
    // file on disk, not just the record in memory.
    LocalSave::Dic saved;
    ASSERT_EQ(LocalSave::Read(LocalSave::publicFile, saved), LocalSave::Outcome::Read);
    ASSERT_EQ(saved.count(QuorServer::userUUID), 1u);
    EXPECT_EQ(nlohmann::json::parse(saved[QuorServer::userUUID])["newUserInfo"]["gold"].get<int64_t>(), user.gold)
        << "the claim is in the save";
}

// A player who comes back with a save that owns and equips skills past 1-4: the start-up reads it from the
// backend, the skill manager turns auto on, the party casts them and the tally names them.
TEST_F(GameSceneRun, ASaveWithEquippedSkillsCastsThemOnAutoAfterTheStart) {
    ASSERT_TRUE(ReachGameScene());
    NewUserInfo& user = Data::pbData.newUserInfo;
    // Best at 1-6 and playing at 1-5, both past 1-4, which the skill manager requires before it
    // turns auto on.
    user.bestChapter = user.userChapter = 1;
    user.bestStage = 6;
    user.userStage = 5;
    const std::vector<int> equipped = {4, 104};  // Rage and Shield
    for (UserSkillData& skill : Data::pbData.userSkillDataList) {
        if (std::find(equipped.begin(), equipped.end(), skill.index) == equipped.end()) continue;
        skill.level = 1;
        skill.isActivated = 1;
    }
    // Two skills in the first slots of the current preset; -1 marks the three left empty. The loop
    // above gives both a level and activates them, so the preset names skills the player owns.
    user.presetInfoList[static_cast<std::size_t>(user.currentPresetIndex)].skillIndexList = {4, 104, -1, -1, -1};
    bool saved = false;
    Data::SaveServer([&saved] { saved = true; });
    // The save finishes later, through its callback. Relaunching before that could bring back the
    // record from before the edits, so the test waits up to 6000 frames, 100 s of game time.
    ASSERT_TRUE(::StepUntil([&saved] { return saved; }, 6000, FrameSeconds)) << "the save reached the backend";

    Relaunch();
    ASSERT_TRUE(ReachGameScene());
    const NewUserInfo& loaded = Data::pbData.newUserInfo;
    // Shows that the preset made the round trip through the save before casting is judged;
    // otherwise an empty tally could not be told from a lost save.
    ASSERT_EQ(loaded.presetInfoList[static_cast<std::size_t>(loaded.currentPresetIndex)].skillIndexList[1], 104);
    SkillManager* skills = GameManager::Instance()->skillManager.Get();
    ASSERT_NE(skills, nullptr);
    EXPECT_TRUE(skills->isAuto) << "auto is on past 1-4";
    // A minute and a half of play gives auto the time to cast both skills at least once.
    for (int frame = 0; frame < 60 * 90; ++frame) StepFrame(frame);
    const std::string tally = skills->TallyLine();
    EXPECT_NE(tally.find("Rage "), std::string::npos) << tally;
    EXPECT_NE(tally.find("Shield "), std::string::npos) << tally;
}
