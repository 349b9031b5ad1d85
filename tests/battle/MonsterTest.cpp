/*
 * Follows a monster through its life: its stats at spawning, its walk and strikes, the pay for its
 * death, its way back to the pool and the counters a kill moves elsewhere. The tests set the
 * chapter, stage and phase in the user data or the manager first, because Spawn takes the stats
 * from there. They then kill with damage far above any life used here and step a few frames so
 * that the results arrive. Owners outside the battle, such as quests, missions and events, are
 * read through their own counters.
 */
#include <cmath>
#include <string>

#include "backend/EventSettings.h"
#include "data/DBManager.h"
#include "engine/text/Formatter.h"
#include "events/DailyQuestPanel.h"
#include "guide/TutorialQuestManager.h"
#include "guide/UnlockPop.h"
#include "shop/PassQuestFunction.h"
#include "tests/battle/EnemyFixture.h"
#include "ui/CanvasRef_Sort_5.h"

namespace {
class MonsterTest : public EnemyFixture {};
}  // namespace

TEST_F(MonsterTest, LifeAndAttackFollowTheStatRowByChapterAndStage) {
    struct Case {
        int chapter, stage, phase;
        bool boss;
        double life, attack;
    };
    // Life is (base + stage growth) * 15, rounded up, and five times that for a boss: 2-3 gives
    // (20 + 6) * 15 = 390 and its boss 1950. The boss of 4-10 has another factor of two, 1200 * 5
    // * 2 = 12000. The phase leaves life alone but raises the attack at 1-1 from 1 to 5.
    const Case cases[] = {
        {1, 1, 0, false, std::ceil((10.0f + 1.0f) * 15.0f), 1},
        {1, 1, 2, false, 165, 5},
        {2, 3, 0, false, std::ceil((20.0f + 6.0f) * 15.0f), 9},
        {2, 3, 0, true, 390 * 5.0, 9 * 4 + 3},
        // Chapter 4 lies past the table: two more steps of the last row's growth.
        {4, 10, 0, true, std::ceil((40.0f + 40.0f) * 15.0f) * 5 * 2, 17 * 4 + 10},
    };
    for (const Case& c : cases) {
        Data::pbData.newUserInfo.userChapter = c.chapter;
        Data::pbData.newUserInfo.userStage = c.stage;
        manager->currentPhase = c.phase;
        Monster& monster = Spawn({5, 0, 0}, c.boss);
        EXPECT_DOUBLE_EQ(monster.monsterLife, c.life) << c.chapter << "-" << c.stage;
        EXPECT_DOUBLE_EQ(monster.monsterAttackDamage, c.attack) << c.chapter << "-" << c.stage;
        // Handed back so that a later spawn can take the same object and has to set its stats
        // anew.
        pools->Enqueue_Monster(monster.gameObject());
    }
}

TEST_F(MonsterTest, WalksUntilAUnitIsInReachThenStrikesOnTheAttackEvent) {
    Monster& monster = Spawn({3, 0, 0});
    Unit({0, 0, 0});
    const float startX = monster.gameObject().position().x;
    StepSeconds(1.0);
    // The walking speed is 0.55 units a second, so the eight seconds that follow are more than
    // enough for the 3 units to the unit.
    EXPECT_NEAR(startX - monster.gameObject().position().x, 0.55, 0.02);
    StepSeconds(8.0);
    EXPECT_FALSE(strikes.empty());
    EXPECT_DOUBLE_EQ(strikes.front(), 1);
    // In reach it stands: the unit's edge at 0.15 is within attackDistance of the probe's edge.
    const float standX = monster.gameObject().position().x;
    StepSeconds(2.0);
    // Two more seconds without moving, while the strikes go on.
    EXPECT_FLOAT_EQ(monster.gameObject().position().x, standX);
    EXPECT_GE(strikes.size(), 3u);
}

TEST_F(MonsterTest, AKillPaysOnceAndTheDeathReturnsTheMonsterToItsPool) {
    struct Case {
        bool boss;
        int64_t gold, exp;
        int goldPieces;
    };
    // The party pays through its own rates; experience far from a level-up.
    store->exp = {1e9, 1e9};
    // The party stands far to the left and may not run, so it takes no part in the fight and only
    // collects the pay.
    Player& payee = BuildParty({-30, 0, 0});
    Step();
    payee.playerGoldIncrease = 2.0f;
    payee.IsRunable = false;
    NewUserInfo& user = Data::pbData.newUserInfo;
    // A wave monster at 1-1 pays 123, doubled by the party's rate to 246. The boss pays ten times
    // that, 2460, with five times the experience and 21 coins instead of one.
    for (const Case c : {Case{false, 123 * 2, 1, 1}, Case{true, 123 * 2 * 10, 5, 21}}) {
        const int64_t goldBefore = user.gold;
        const double expBefore = user.exp;
        user.userChapter = 1;
        user.userStage = 1;
        // Far away, so no coin arrives and returns during the count.
        PlaceGoldIcon({500, 500, 0});
        const int goldWaiting = pools->gold.Count();
        Monster& monster = Spawn({5, 0, 0}, c.boss);
        monster.TakeDamage(1e9, -1, true);
        // The second blow hits a monster that is already dead and must not pay or count again.
        monster.TakeDamage(1e9, -1, true);
        Step(25);
        EXPECT_EQ(user.gold - goldBefore, c.gold);
        EXPECT_DOUBLE_EQ(user.exp - expBefore, static_cast<double>(c.exp));
        EXPECT_EQ(top->userGoldValueText->text, Formatter::FormatNumber(static_cast<double>(user.gold), "N0"))
            << "the top bar shows the new gold";
        // The amount does not add up over kills: after the boss it is 2460, not 246 + 2460 = 2706.
        EXPECT_EQ(manager->getGold, c.gold);
        // Coins in flight are missing from the pool, so the drop in its count is the number
        // released.
        EXPECT_EQ(goldWaiting - pools->gold.Count(), c.goldPieces) << "boss " << c.boss;
        StepSeconds(2.0);
        EXPECT_FALSE(monster.gameObject().activeSelf()) << "boss " << c.boss;
    }
    // Four blows, but only two kills.
    EXPECT_EQ(manager->killCount, 2);
    // Three more kills must not make any new object. Each one waits two seconds, so the dead
    // monster is back in the pool before the next spawn.
    const int made = pools->MadeCount();
    for (int i = 0; i < 3; ++i) {
        Monster& again = Spawn({5, 0, 0});
        again.TakeDamage(1e9, -1, false);
        StepSeconds(2.0);
    }
    EXPECT_EQ(pools->MadeCount(), made);
}

TEST_F(MonsterTest, RewardsByChapterAndStage) {
    struct Case {
        int chapter, stage;
        int64_t gold;
        int exp;
    };
    // The first two cases fit 120 for each chapter plus 3 for each stage: 360 + 21 = 381 and 600 +
    // 30 = 630. Stage 6-1 then pays 631, just one more than 5-10.
    for (const Case c : {Case{3, 7, 381, 1}, Case{5, 10, 630, 2}, Case{6, 1, 631, 2}}) {
        Data::pbData.newUserInfo.userChapter = c.chapter;
        Data::pbData.newUserInfo.userStage = c.stage;
        EXPECT_EQ(Monster::GetRewardGold(false), c.gold);
        EXPECT_EQ(Monster::GetRewardExp(false), c.exp);
    }
    EXPECT_EQ(Monster::SkeletonListIndex(5, 9), 4);
    EXPECT_EQ(Monster::SkeletonListIndex(11, 9), 6);
    // Chapter 40 would give 39 / 5 + 4 = 11, past a list of nine, so the last index is used.
    EXPECT_EQ(Monster::SkeletonListIndex(40, 9), 8);
}

namespace {
// An event switched on over a window that holds any clock, the missing server's included.
void ScheduleOn(const std::string& key) {
    EventSettings entry;
    entry.eventname = key;
    entry.starttime = DateTime::MinValue();
    entry.endtime = DateTime(2200, 1, 1, 0, 0, 0);
    entry.onoff = true;
    // Replaces an entry already stored under the key. The table is shared by all tests, so the
    // kill test empties it before each case.
    EventSettings::dic[key] = entry;
}
}  // namespace

TEST_F(MonsterTest, KillsReachTheQuestMissionTutorialAndEventOwners) {
    using Q = PassQuestFunction::PassQuestType;
    struct Case {
        const char* name;
        bool boss;
        // The tutorial quest panel shown, the current tutorial counting kills, the coin event on.
        bool tutorialPanel, huntingTutorial, coinEvent;
    };
    const Case cases[] = {
        {"wave kill", false, false, false, false},
        {"boss kill", true, false, false, false},
        {"kill during a hunting tutorial quest", false, true, true, false},
        {"tutorial quest hidden", false, false, true, false},
        {"coin event", false, false, false, true},
    };
    GameObject& tutorialPanel = GameObject::Create("tutorialQuestPanel");
    CanvasRef_Sort_5::inst()->tutorialQuestPanel = &tutorialPanel;
    // Only quest 4 counts kills, so a case chooses between hunting and not hunting by setting the
    // index to 4 or 5.
    TutorialQuestManager::monsterHuntList = {4};
    TutorialData hunt;
    // The goals here and in the passes are 1000, more than any case kills, so no quest is
    // completed and moves on during a count.
    hunt.target = 1000;
    DBManager::Instance()->tutorialDataList.assign(6, hunt);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first steps of the quest pass and the kill pass count kills of each kind.
        const auto row = [](const char* id, Q type, int32_t goal) {
            PassQuestFunction::PassQuestInfo info;
            info.idx = id;
            info.type = type;
            info.goal = goal;
            return std::pair<const std::string, PassQuestFunction::PassQuestInfo>(id, info);
        };
        PassQuestFunction::info = {row("PASQ000001", Q::MONSTER, 1000), row("PASK000001", Q::BOSS, 1000)};
        Data::pbData.newUserInfo.passSaveList = std::vector<PassQuestSaveData>(3);
        Data::pbData.userTutorialData.valueList.assign(6, 0);
        dailyQuests->dailyUpdates = dailyQuests->weeklyUpdates = 0;
        EventSettings::dic.clear();
        UnlockPop::ResetForTests();
        tutorialPanel.SetActive(c.tutorialPanel);
        Data::pbData.userTutorialData.Index = c.huntingTutorial ? 4 : 5;
        // The coin event is both scheduled and unlocked. The clearing above undoes both, so a case
        // without the event does not inherit them.
        if (c.coinEvent) {
            ScheduleOn(EventSettings::OPEN);
            UnlockPop::UnlockForTests(UnlockContentType::eventIcon);
        }
        // These two counters are not reset between cases, so only their growth is compared.
        const int coinsBefore = Data::pbData.openEventData.coinCount;
        const int missionsBefore = startMissions->total;
        // Coins drop at 3.7 %: enough kills to see some.
        const int kills = c.coinEvent ? 200 : 1;
        for (int k = 0; k < kills; ++k) {
            Monster& monster = Spawn({5, 0, 0}, c.boss);
            monster.TakeDamage(1e9, -1, false);
            Step();
            // Returned by hand rather than after the death has played out, so even 200 kills take
            // one frame each and can share a few monsters.
            pools->Enqueue_Monster(monster.gameObject());
        }
        // The first pass counts only wave monsters and the third only bosses, while the daily,
        // weekly and mission counters take both kinds.
        EXPECT_EQ(PassQuestFunction::GetProgress(0, 1), c.boss ? 0 : kills);
        EXPECT_EQ(PassQuestFunction::GetProgress(2, 1), c.boss ? kills : 0);
        EXPECT_EQ(dailyQuests->dailyUpdates, kills);
        EXPECT_EQ(dailyQuests->weeklyUpdates, kills);
        EXPECT_EQ(startMissions->lastIndex, 23);
        EXPECT_EQ(startMissions->total - missionsBefore, kills);
        // The tutorial counts a kill only while its panel is shown and its current quest is a
        // hunting one.
        EXPECT_EQ(Data::pbData.userTutorialData.valueList[4], c.tutorialPanel && c.huntingTutorial ? 1 : 0);
        const int coins = Data::pbData.openEventData.coinCount - coinsBefore;
        if (c.coinEvent) {
            // About 200 * 0.037 = 7.4 coins are expected, so the limits are wide: they tell a rare
            // drop from none and from one on every kill.
            EXPECT_GT(coins, 0);
            EXPECT_LT(coins, 30);
        } else {
            EXPECT_EQ(coins, 0);
        }
    }
}

TEST_F(MonsterTest, TheStageBossDiesInSlowMotionWithABigPuffAndItsBarsAreTheHuds) {
    Data::pbData.newUserInfo.userChapter = 1;
    Data::pbData.newUserInfo.userStage = 5;
    ScheduleOn(EventSettings::PUZZLE);
    Monster& boss = Spawn({5, 0, 0}, true);
    // A boss gets no bar of its own but borrows the one on the HUD.
    EXPECT_EQ(boss.lifeBarObject.Get(), hud->bossLifeBar.Get());
    // A quarter of the life is taken, which leaves 0.75 of the bar's width.
    boss.TakeDamage(boss.monsterLife / 4, -1, false);
    MonsterLifeBarObject& bar = *hud->bossLifeBar;
    EXPECT_NEAR(bar.hpRect->rect().width / bar.midSizeWidth(), 0.75, 1e-4) << "the HUD bar falls with the life";
    boss.GetDebuff("slow", NewEnemy::DEBUFF_TYPE::MOVE_SPEED, 0.3f, 2.0f, false);
    EXPECT_EQ(hud->bossHpBar->debuffPool.size(), 1u) << "the debuff shows on the HUD's other bar";

    // One blow far above the life that is left, then a single frame for the death to begin.
    boss.TakeDamage(1e12, -1, false);
    Step();
    EXPECT_FLOAT_EQ(speed->timescale, 0.5f) << "the death starts in slow motion";
    EXPECT_EQ(Data::pbData.newUserInfo.pz_todayCount, 1) << "the puzzle event counts the kill";
    bool bigPuff = false;
    // Other puffs may be in the scene, so one of double size among them is enough.
    for (MonsterDeadEffect* puff : Object::FindObjectsOfType<MonsterDeadEffect>())
        bigPuff |= puff->uniformScale == 2.0f;
    EXPECT_TRUE(bigPuff) << "the boss's death effect is twice the size";
    // Long enough for the death to finish and give the game its normal speed back.
    StepSeconds(3.0);
    EXPECT_FLOAT_EQ(speed->timescale, 1.0f) << "and ends it";
}
