/*
 * Plays a boss fight on stepped time and checks that attack, critical chance and phase climb with
 * the seconds fought, that the fight then ends by itself, and that experience and gold follow the
 * phase. The fixture sets the boss mode and an attacking party before the boss exists, then lets
 * one frame pass before InitializeBoss, so both tests start from the opening values.
 */
#include <cmath>

#include "battle/Boss_devil_dog.h"
#include "tests/battle/EnemyFixture.h"

namespace {
class Boss_devil_dogTest : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        manager->currentGameMode = GameManager::GAMEMODE::BOSSMODE;
        FighterInAttackMode();
        boss = GameObject::Instantiate(Boss_devil_dog::Template).GetComponent<Boss_devil_dog>();
        Step();
        boss->InitializeBoss();
    }
    Boss_devil_dog* boss = nullptr;
};
}  // namespace

TEST_F(Boss_devil_dogTest, ThreePhasesStrengthenTheBossAndTheFightEndsOnTime) {
    EXPECT_DOUBLE_EQ(boss->AttackDamage, 100);
    EXPECT_FLOAT_EQ(boss->CriticalPercent, 15);
    StepSeconds(10.05);
    EXPECT_EQ(boss->phase, 2);
    EXPECT_NEAR(boss->AttackDamage, 10100, 20);
    EXPECT_NEAR(boss->CriticalPercent, 35, 0.2);
    EXPECT_NEAR(boss->AttackSpeed, 1.2, 0.01);
    StepSeconds(10.0);
    EXPECT_EQ(boss->phase, 3);
    // At ten seconds the curve gave 100 + 100 x 10 squared = 10100; now the power is three, 100 +
    // 100 x 8000 = 800100. Growth is so steep here that 5000 is only about 0.04 s of it.
    EXPECT_NEAR(boss->AttackDamage, 100 + 100 * std::pow(20.0, 3), 5000);
    EXPECT_LT(party->currentPlayerHp, FighterLife) << "the boss struck the main puppy";
    StepSeconds(10.5);
    EXPECT_EQ(Data::pbData.newUserInfo.dungeonTicketList[1], 1) << "the end of the fight spends the ticket";
    EXPECT_FALSE(boss->gameObject().activeSelf());
    EXPECT_DOUBLE_EQ(boss->TotalDamage, 0);
}

TEST_F(Boss_devil_dogTest, DamagePaysExperienceByPhaseAndGoldByPhaseAndTime) {
    Step();
    boss->TakeDamage(1000, -1, false);
    const int64_t earlyGold = boss->TotalGold;
    EXPECT_EQ(boss->TotalExp, 1);
    StepSeconds(20.1);
    boss->TakeDamage(1000, -1, false);
    EXPECT_EQ(boss->TotalExp, 1 + 3);
    EXPECT_EQ(boss->TotalGold - earlyGold, std::llround(0.001 * 1000 * 3 * boss->CurrentBossTimer));
    // The blows total 2000, so healing 5000 must stop at zero and not leave a negative total.
    boss->Recovery(5000.0);
    EXPECT_DOUBLE_EQ(boss->TotalDamage, 0);
}
