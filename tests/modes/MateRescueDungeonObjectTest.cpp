/*
 * Tests the rescue's enemy: its strength from the stat sheet, the fight against the clock, the
 * cage that replaces the guard at relationship level 9, and how a run ends. Most tests start a run
 * through the fixture, strike with TakeDamage themselves, because the party's blows are held back,
 * and step time to let the animations and the clock act. An end shows both in the enemy's isEnd
 * and isClear and in the lines counted by Endings; the two can lie apart, as a beaten guard's
 * clear is granted after its death has played.
 */
#include <gtest/gtest.h>

#include "tests/modes/MateRescueFixture.h"

namespace {
using MateRescueDungeonObjectTest = MateRescueFixture;
using Mode = GameManager::GAMEMODE;

TEST_F(MateRescueDungeonObjectTest, TheGuardsLifeAndStrikeComeFromTheSheetByGradeAndRelationship) {
    struct Case {
        int grade, level;
        float life;
        double strike;
    };
    // ceil(ceil((rank + rate[L]) x 10) x lifeRate) and base x trunc(attackRate) + L.
    const Case cases[] = {{0, 0, 20000, 120}, {3, 8, 544000, 968}};
    for (const Case& c : cases) {
        const int mate = FirstMateOfGrade(c.grade);
        ASSERT_GE(mate, 0);
        MateRecord(mate).relationShipLevel = c.level;
        MateRescueDungeonObject& enemy = StartRescue(mate);
        SCOPED_TRACE("grade " + std::to_string(c.grade) + " level " + std::to_string(c.level));
        EXPECT_EQ(manager->currentGameMode, Mode::BUDDY);
        EXPECT_EQ(enemy.prisonMonsterType, MateRescueDungeonObject::PrisonMonsterType::PrisonGuard);
        EXPECT_EQ(enemy.totalHp, c.life);
        EXPECT_EQ(enemy.currentHp, c.life);
        EXPECT_EQ(enemy.monsterDamage, c.strike);
        // No step has run since the start, so the clock is still full.
        EXPECT_EQ(enemy.currentTime, 60.0f);
        manager->ChangeGameMode(0);
    }
}

// A small sheet shows what the game's own rows cannot: the rate's fraction is dropped and each level reads its
// own column.
TEST_F(MateRescueDungeonObjectTest, TheAttackRateCountsOnlyItsWholeNumberAndEachLevelReadsItsColumn) {
    // Level L reads RelationshipRate(L + 1), and the 90 in the ninth column breaks the run of 0 to
    // 7 so that a wrong column shows. At level 0, (1.05 + 0) x 10 = 10.5 becomes 11, times 2 is
    // 22; at level 8, (1.05 + 90) x 10 = 910.5 becomes 911, times 2 is 1822.
    ExcelReader::SetData({{BuddyDungeonMosnterInfo::Sheet,
                           "Grade\tRankRate\tRelationshipRate1\tRelationshipRate2\tRelationshipRate3\t"
                           "RelationshipRate4\tRelationshipRate5\tRelationshipRate6\tRelationshipRate7\t"
                           "RelationshipRate8\tRelationshipRate9\tAttackDamageBase\tBossAttackRate\tBossLifeRate\t\v"
                           "0\t1.05\t0\t1\t2\t3\t4\t5\t6\t7\t90\t10\t1.5\t2\t\v"}});
    // Must follow SetData, so that GuardStat works from this sheet and not from rows of the
    // fixture's.
    BuddyDungeonMosnterInfo::ResetForTests();
    float life = 0;
    double strike = 0;
    ASSERT_TRUE(MateRescueDungeonObject::GuardStat(0, 0, life, strike));
    EXPECT_EQ(life, 22.0f) << "ceil(10.5) x 2";
    EXPECT_EQ(strike, 10.0) << "10 x trunc(1.5) + 0";
    ASSERT_TRUE(MateRescueDungeonObject::GuardStat(0, 8, life, strike));
    EXPECT_EQ(life, 1822.0f) << "the ninth rate column: ceil(910.5) x 2";
    // 10 x 1 + 8: the rate of 1.5 counts as 1.
    EXPECT_EQ(strike, 18.0);
    EXPECT_FALSE(MateRescueDungeonObject::GuardStat(1, 0, life, strike)) << "no row for grade 1";
}

TEST_F(MateRescueDungeonObjectTest, AGradeWithoutAStatRowRefusesTheStartAndLogsIt) {
    // The sheet has a row for grade 0 alone, while the mate below is of grade 2.
    ExcelReader::SetData({{BuddyDungeonMosnterInfo::Sheet,
                           "Grade\tRankRate\tRelationshipRate1\tRelationshipRate2\tRelationshipRate3\t"
                           "RelationshipRate4\tRelationshipRate5\tRelationshipRate6\tRelationshipRate7\t"
                           "RelationshipRate8\tRelationshipRate9\tAttackDamageBase\tBossAttackRate\tBossLifeRate\t\v"
                           "0\t100\t0\t1\t2\t3\t4\t5\t6\t7\t8\t40\t3\t20\t\v"}});
    BuddyDungeonMosnterInfo::ResetForTests();
    StartRescue(FirstMateOfGrade(2));
    EXPECT_EQ(manager->currentGameMode, Mode::STAGEMODE);
    EXPECT_EQ(Hub().currentDungeonIndex, 0);
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.back().find("grade 2"), std::string::npos) << logged.back();
}

TEST_F(MateRescueDungeonObjectTest, TheTimerRunningOutFailsTheRescueEvenAtOneLifeLeft) {
    const int mate = FirstMateOfGrade(0);
    const int tickets = JailTickets();
    MateRescueDungeonObject& enemy = StartRescue(mate);
    enemy.TakeDamage(enemy.totalHp - 1, -1, false);
    EXPECT_EQ(enemy.currentHp, 1.0f);
    // Kept away from the party, so only the clock can end it.
    enemy.monsterMoveSpeed = 0;
    // 59.5 seconds stay inside the clock's 60; the next second passes it.
    StepSeconds(59.5);
    EXPECT_FALSE(enemy.isEnd);
    StepSeconds(1.0);
    EXPECT_TRUE(enemy.isEnd);
    EXPECT_FALSE(enemy.isClear);
    EXPECT_EQ(Endings("failed"), 1);
    EXPECT_EQ(Endings("clear"), 0);
    StepSeconds(1.0);
    EXPECT_EQ(Endings("failed"), 1) << "the ending is reported once";
    enemy.TakeDamage(5, -1, false);
    EXPECT_EQ(enemy.currentHp, 1.0f) << "hits after the end are ignored";
    StepSeconds(2.0);
    DungeonFailPanel* fail = DungeonFailPanel::Get();
    ASSERT_NE(fail, nullptr);
    fail->OnClickClose();
    EXPECT_EQ(manager->currentGameMode, Mode::STAGEMODE) << "the failure pop-up closed";
    EXPECT_TRUE(Selection().gameObject().activeSelf()) << "a ticket is left";
    EXPECT_EQ(JailTickets(), tickets);
    EXPECT_EQ(MateRecord(mate).relationShipLevel, 0);
}

TEST_F(MateRescueDungeonObjectTest, TheCageFallsToExactlyFiftyHitsOfAnySizeThroughItsThreeBreaks) {
    const int mate = FirstMateOfGrade(1);
    MateRecord(mate).level = 1;
    MateRecord(mate).relationShipLevel = 9;
    MateRescueDungeonObject& enemy = StartRescue(mate);
    ASSERT_EQ(enemy.prisonMonsterType, MateRescueDungeonObject::PrisonMonsterType::PrisonObject);
    EXPECT_EQ(enemy.totalHp, 50.0f);
    EXPECT_EQ(enemy.skeleton->skin, "2") << "the cage of grade 1";
    std::vector<std::string> breaks;
    for (int hit = 1; hit <= 49; ++hit) {
        // Huge and tiny blows take turns, and both must cost one of the 50 lives. The 49 rounds of
        // half a second take 24.5 seconds, well within the clock.
        enemy.TakeDamage(hit % 2 ? 1e9 : 0.5, -1, true);
        const std::string playing = enemy.skeleton->CurrentAnimationName(0);
        // A break still playing at the next hit is noted once, since a name is added just when it
        // differs from the last one.
        if (playing.rfind("break_", 0) == 0 && (breaks.empty() || breaks.back() != playing)) breaks.push_back(playing);
        // Each break plays out before the next hits come.
        StepSeconds(0.5);
    }
    EXPECT_EQ(enemy.currentHp, 1.0f);
    EXPECT_FALSE(enemy.isEnd);
    EXPECT_EQ(breaks, (std::vector<std::string>{"break_1", "break_2", "break_3"}));
    EXPECT_EQ(BattleSceneFixture::ShownNumbers<Damage_text>().back(), "1") << "a cage hit always shows 1";
    enemy.TakeDamage(1e9, -1, false);
    EXPECT_TRUE(enemy.isClear);
    // The cage grants its clear after one step, before its last break has played; the guard's
    // waits for the death animation.
    Step();
    EXPECT_EQ(Endings("clear"), 1);
    EXPECT_EQ(MateRecord(mate).relationShipLevel, 10);
    StepSeconds(1.0);
    EXPECT_TRUE(ClearBannerShown()) << "the banner comes when the cage's last break has played";
    EXPECT_FALSE(enemy.skeleton->gameObject().activeSelf());
}

TEST_F(MateRescueDungeonObjectTest, ABlowThatBeatsTheGuardWinsOverAPartyDeathInTheSameFrame) {
    const int mate = FirstMateOfGrade(0);
    MateRescueDungeonObject& enemy = StartRescue(mate);
    enemy.TakeDamage(enemy.totalHp - 1, -1, false);
    // The party's death is reported first and no step runs before the blow, so both fall in the
    // same frame. The clear has to win although it came second.
    manager->PlayerDead();
    enemy.TakeDamage(5, -1, false);
    Step();
    EXPECT_TRUE(enemy.isClear);
    EXPECT_EQ(Endings("failed"), 0);
    // The clear is granted when the guard's death has played.
    StepSeconds(1.0);
    EXPECT_EQ(Endings("clear"), 1);
    EXPECT_EQ(MateRecord(mate).relationShipLevel, 1);
    EXPECT_FALSE(enemy.gameObject().activeSelf());
}

TEST_F(MateRescueDungeonObjectTest, TheGuardWalksUpStrikesThePartyInReach) {
    MateRescueDungeonObject& enemy = StartRescue(FirstMateOfGrade(0));
    const double life = party->currentPlayerHp;
    // Read anew at each call: the distance from the party to the guard along x, positive while the
    // guard stands to the right.
    auto gap = [&] { return enemy.gameObject().position().x - party->gameObject().position().x; };
    const float start = gap();
    Step(30);
    EXPECT_LT(gap(), start) << "nothing in reach: it walks up";
    const Vector3 at = party->gameObject().position();
    // Set one unit from the party, keeping its own height, so the strike comes without the rest of
    // the walk.
    enemy.gameObject().SetPosition({at.x + 1.0f, enemy.gameObject().position().y, at.z});
    StepSeconds(1.0);
    // The guard has to stop walking once the party is in reach.
    EXPECT_EQ(enemy.officerSkeleton->CurrentAnimationName(0), "idle");
    EXPECT_LT(party->currentPlayerHp, life);
}
}  // namespace
