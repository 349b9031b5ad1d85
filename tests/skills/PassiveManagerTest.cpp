/*
 * Calls the PassiveManager of a party directly, one hook at a time, and checks what a unit's
 * passive does to stats, to outgoing hits, to incoming hits and over time. The hooks take a unit
 * as its position in the puppy table, not as its id, so the tests turn ids into positions with
 * Unit first. The effect depends on the slot too: 0 is the main puppy, 1 and 2 are the subs.
 * Counters that last between calls sit in the manager's stackCountList, one per slot, while player
 * records and gold sit in the global Data::pbData. Chances are decided by queueing random draws
 * just before the call that uses them.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "battle/Sub_Character.h"
#include "data/NewPuppyInfo.h"
#include "data/NewUserPuppyInfo.h"
#include "engine/random/Random.h"
#include "modes/PvpRivalPlayer.h"
#include "tests/support/SkillSceneFixture.h"

namespace {

constexpr float Win = 0.0f;   // a chance roll of 0: every chance succeeds
constexpr float Lose = 1.0f;  // a roll of 100: every chance below 100 % fails

// The puppy table holds the units the rules name; a unit's list position is its place in that table.
class PassiveManagerTest : public SkillSceneFixture {
protected:
    // The scene has to stand before the manager is taken, since it is a member of the party. A
    // full life of 1000 makes shares easy to read: 40 % is 400.
    void SetUp() override {
        SkillSceneFixture::SetUp();
        BuildSkillScene();
        passives = &party->passiveManager;
        party->playerHp = 1000;
        party->currentPlayerHp = 1000;
    }
    // Returns the position of the unit with this id and adds a bare row on first use, so asking
    // twice for one id gives the same position.
    int Unit(int id) {
        for (std::size_t i = 0; i < store->puppyInfoList.size(); ++i)
            if (store->puppyInfoList[i].index == id) return static_cast<int>(i);
        NewPuppyInfo row;
        row.index = id;
        store->puppyInfoList.push_back(row);
        // A player record is added along with the table row, so that one position indexes both
        // lists. This holds only while the two lists have the same length.
        Data::pbData.userPuppyInfoList.emplace_back();
        return static_cast<int>(store->puppyInfoList.size()) - 1;
    }
    // Points into the party and owns nothing, so it must not be used once the party is gone.
    PassiveManager* passives = nullptr;
};

// The values a bonus starts from: 1 for attack speed and cooldown, which are factors, and 0 for
// the rest. A unit without an effect leaves them as they are, so an empty Stats means "no bonus".
struct Stats {
    float attackDamageRate = 0, attackSpeed = 1, criticalDamageRate = 0, critacalPercent = 0, hpRate = 0, moveSpeed = 0,
          cooldown = 1, goldIncrease = 0, expIncrease = 0;
    // Compares floats exactly, so a passive that reaches the same bonus by other arithmetic can
    // fail here by a rounding step.
    bool operator==(const Stats&) const = default;
};
// GoogleTest finds this by its name and argument type and uses it to show a failed comparison as
// numbers in field order.
void PrintTo(const Stats& s, std::ostream* out) {
    *out << s.attackDamageRate << " " << s.attackSpeed << " " << s.criticalDamageRate << " " << s.critacalPercent << " "
         << s.hpRate << " " << s.moveSpeed << " " << s.cooldown << " " << s.goldIncrease << " " << s.expIncrease;
}

TEST_F(PassiveManagerTest, StatBonusesFollowTheUnitAndItsSlot) {
    struct Case {
        int id, slot;
        Stats expected;
    };
    // Fields left out keep their neutral start, so a case also proves that nothing else was
    // touched. Unit 108 shows how the slot decides: in slot 0 it gives up 0.2 of life for 0.2
    // experience, in slot 2 attack speed drops to 0.7 for 0.2 gold.
    const Case cases[] = {
        {1, 1, {.attackDamageRate = 0.05f}},
        {101, 0, {.critacalPercent = 1}},
        {108, 0, {.hpRate = -0.2f, .expIncrease = 0.2f}},
        {108, 1, {.attackDamageRate = -0.2f, .goldIncrease = 0.1f, .expIncrease = 0.1f}},
        {108, 2, {.attackSpeed = 0.7f, .goldIncrease = 0.2f}},
        {200, 2, {.cooldown = 0.9f}},
        {203, 0, {.moveSpeed = 4}},
        {203, 1, {.attackSpeed = 1.5f}},
        {206, 1, {.hpRate = 0.3f}},
        {305, 2, {.criticalDamageRate = 0.12f}},
        {306, 0, {.cooldown = 0.88f}},
        {306, 1, {}},
        {100, 0, {}},  // its partners are not in the party
        {999, 0, {}},
    };
    for (const Case& c : cases) {
        // The manager writes into these fields, so each case needs a fresh set or the last unit's
        // bonus would carry over.
        Stats s;
        passives->StatusBonusType(Unit(c.id), c.slot, s.attackDamageRate, s.attackSpeed, s.criticalDamageRate,
                                  s.critacalPercent, s.hpRate, s.moveSpeed, s.cooldown, s.goldIncrease, s.expIncrease);
        EXPECT_EQ(s, c.expected) << "unit " << c.id << " slot " << c.slot;
    }
    // Unit 3's life loss grows with its slot's stack.
    passives->stackCountList = {0, 2, 0};
    Stats s;
    passives->StatusBonusType(Unit(3), 1, s.attackDamageRate, s.attackSpeed, s.criticalDamageRate, s.critacalPercent,
                              s.hpRate, s.moveSpeed, s.cooldown, s.goldIncrease, s.expIncrease);
    EXPECT_FLOAT_EQ(s.hpRate, -0.1f);
}

TEST_F(PassiveManagerTest, ANeutralizedSubHasNoPassive) {
    // Subs count from 0 but slots count the main puppy first, so sub 0 is the one in slot 1.
    party->subCharacterArray[0]->isNeutralization = true;
    Stats s;
    passives->StatusBonusType(Unit(1), 1, s.attackDamageRate, s.attackSpeed, s.criticalDamageRate, s.critacalPercent,
                              s.hpRate, s.moveSpeed, s.cooldown, s.goldIncrease, s.expIncrease);
    EXPECT_EQ(s, Stats{});
    EXPECT_DOUBLE_EQ(passives->ActiveTypeByNormalAttack(Unit(102), 1, 100.0, nullptr), 100.0);
    Stats main;
    passives->StatusBonusType(Unit(1), 0, main.attackDamageRate, main.attackSpeed, main.criticalDamageRate,
                              main.critacalPercent, main.hpRate, main.moveSpeed, main.cooldown, main.goldIncrease,
                              main.expIncrease);
    EXPECT_FLOAT_EQ(main.attackDamageRate, 0.03f) << "the main slot is never neutralized";
}

// Unit 306 in the last slot rolls once every five seconds and starts counting again either way.
TEST_F(PassiveManagerTest, TheSpaceDebuffRollsEveryFifthSecond) {
    RecordingEnemy& enemy = AddEnemy(1.0f);
    // The debuff's value of 5 checked below is a tenth of this attack.
    enemy.monsterOriginAttackDamage = 50;
    const int unit = Unit(306);
    for (int second = 1; second <= 5; ++second) {
        // Only the fifth call rolls, so the draw is queued right before it; queued sooner, it
        // could go to some other draw.
        if (second == 5) Random::SetNextValuesForTests({Lose});
        passives->PassiveTypeByEverySecond(unit, 2);
    }
    EXPECT_EQ(passives->stackCountList[2], 0) << "a lost roll restarts the count";
    EXPECT_EQ(enemy.FindDebuff("Space"), nullptr);
    // Four more seconds without a debuff show that a lost roll costs a whole new count and is not
    // tried again a second later.
    for (int second = 1; second <= 4; ++second) passives->PassiveTypeByEverySecond(unit, 2);
    EXPECT_EQ(enemy.FindDebuff("Space"), nullptr);
    Random::SetNextValuesForTests({Win});
    passives->PassiveTypeByEverySecond(unit, 2);
    ASSERT_NE(enemy.FindDebuff("Space"), nullptr);
    EXPECT_FLOAT_EQ(enemy.FindDebuff("Space")->value, 5.0f);
    EXPECT_EQ(passives->stackCountList[2], 0);
}

TEST_F(PassiveManagerTest, NormalHitDamageByUnitAndSlot) {
    struct Case {
        int id, slot;
        std::vector<float> draws;
        int satietyStack;  // 0: none
        double expected;
    };
    // For unit 303 one roll in slot 1 picks between 150 and 50, while slot 2 ignores chance and
    // looks at the target's Satiety: 9 stacks change nothing, 10 give 130.
    const Case cases[] = {
        {102, 0, {}, 0, 70.0},     {102, 1, {}, 0, 100.0},  {102, 2, {}, 0, 300.0}, {303, 1, {Win}, 0, 150.0},
        {303, 1, {Lose}, 0, 50.0}, {303, 2, {}, 10, 130.0}, {303, 2, {}, 9, 100.0}, {5, 0, {}, 0, 100.0},
    };
    for (const Case& c : cases) {
        RecordingEnemy& target = AddEnemy(1.0f);
        for (int k = 0; k < c.satietyStack; ++k)
            target.GetDebuff("Satiety", NewEnemy::DEBUFF_TYPE::MARKING, 0.0f, 20.0f, true);
        // Seeding keeps draws beyond the queued ones the same from run to run.
        Random::InitState(3);
        Random::SetNextValuesForTests(c.draws);
        EXPECT_DOUBLE_EQ(passives->ActiveTypeByNormalAttack(Unit(c.id), c.slot, 100.0, &target), c.expected)
            << "unit " << c.id << " slot " << c.slot << " stack " << c.satietyStack;
        // The target leaves the scene before the next case, so that case's enemy stands alone.
        Object::Destroy(target.gameObject());
        Step();
    }
}

// Unit 106 splashes its share of the hit over the other monsters near the target.
TEST_F(PassiveManagerTest, TheSplashSharesAmongTheOthersNearTheTarget) {
    RecordingEnemy& target = AddEnemy(1.0f);
    RecordingEnemy& a = AddEnemy(1.2f);
    RecordingEnemy& b = AddEnemy(0.8f);
    RecordingEnemy& far = AddEnemy(3.0f);
    // The hit itself comes back unchanged at 100; the splash is extra and reaches the neighbours
    // as hits of their own.
    EXPECT_DOUBLE_EQ(passives->ActiveTypeByNormalAttack(Unit(106), 1, 100.0, &target), 100.0);
    ASSERT_EQ(a.hits.size(), 1u);
    EXPECT_DOUBLE_EQ(a.hits[0].damage, 50.0) << "1.0 x 100 over the two others";
    EXPECT_EQ(a.hits[0].skillIndex, -1);
    EXPECT_EQ(b.hits.size(), 1u);
    EXPECT_TRUE(target.hits.empty());
    EXPECT_TRUE(far.hits.empty());
}

TEST_F(PassiveManagerTest, AfterANormalHit) {
    RecordingEnemy& target = AddEnemy(1.0f);
    // The penguin slow checked at the end, 0.25, is half of this speed.
    target.monsterOriginMoveSpeed = 0.5f;
    // Unit 4: level × 100 in slot 1, and the poop slow.
    Data::pbData.userPuppyInfoList.clear();
    // The player list was just emptied, so the position fits it only if unit 4 is also the first
    // row of the puppy table. Look it up before any other unit.
    const int four = Unit(4);
    Data::pbData.userPuppyInfoList[static_cast<std::size_t>(four)].level = 7;
    passives->ActiveTypeAfterNormalAttack(four, 1, &target);
    ASSERT_EQ(target.hits.size(), 1u);
    EXPECT_DOUBLE_EQ(target.hits[0].damage, 700.0);
    ASSERT_NE(target.FindDebuff("Poop"), nullptr);
    // Unit 102: every third hit adds a share of its own unit's attack.
    const int oneOhTwo = Unit(102);
    // The first two calls only raise slot 0's counter; the third strikes and sets it back to 0.
    // With unit 4's hit that makes two hits in all.
    for (int hit = 0; hit < 3; ++hit) passives->ActiveTypeAfterNormalAttack(oneOhTwo, 0, &target);
    ASSERT_EQ(target.hits.size(), 2u);
    EXPECT_NEAR(target.hits[1].damage, PartyAttack * 0.05, 1e-4);
    EXPECT_EQ(passives->stackCountList[0], 0);
    // Unit 103: the penguin slow on a won roll only.
    Random::SetNextValuesForTests({Lose});
    passives->ActiveTypeAfterNormalAttack(Unit(103), 0, &target);
    EXPECT_EQ(target.FindDebuff("Penguin"), nullptr);
    Random::SetNextValuesForTests({Win});
    passives->ActiveTypeAfterNormalAttack(Unit(103), 0, &target);
    ASSERT_NE(target.FindDebuff("Penguin"), nullptr);
    EXPECT_FLOAT_EQ(target.FindDebuff("Penguin")->value, 0.25f);
}

// On the rival's side unit 4 hits with the snapshot's level of the party slot it stands in, whatever the
// player's own record of the unit says (7 here), and with 0 past the end of the snapshot's list.
TEST_F(PassiveManagerTest, UnitFourOfTheRivalTakesItsSlotsLevelFromTheSnapshot) {
    Data::pbData.userPuppyInfoList.clear();
    const int four = Unit(4);
    Data::pbData.userPuppyInfoList[static_cast<std::size_t>(four)].level = 7;
    PvpRivalPlayer& rival = GameObject::Create("rival").AddComponent<PvpRivalPlayer>();
    struct Case {
        std::vector<int32_t> levels;
        int slot;
        double damage;
    };
    // The damage per level depends on the slot: 3 × 30 = 90 in slot 0, 5 × 100 = 500 in slot 1 and
    // 9 × 50 = 450 in slot 2. A slot without a level still lands its hit, with 0 damage.
    const Case cases[] = {
        {{3, 5, 9}, 0, 90.0}, {{3, 5, 9}, 1, 500.0}, {{3, 5, 9}, 2, 450.0}, {{3}, 1, 0.0}, {{}, 0, 0.0},
    };
    for (const Case& c : cases) {
        RecordingEnemy& target = AddEnemy(1.0f);
        rival.publicUserInfoData.puppyLevelList = c.levels;
        rival.passiveManager.ActiveTypeAfterNormalAttack(four, c.slot, &target);
        ASSERT_EQ(target.hits.size(), 1u) << "slot " << c.slot;
        EXPECT_DOUBLE_EQ(target.hits[0].damage, c.damage) << "slot " << c.slot << " of " << c.levels.size();
        Object::Destroy(target.gameObject());
        Step();
    }
}

TEST_F(PassiveManagerTest, UnitSevenPaysGoldOnlyOnThePlayersSide) {
    const int unit = Unit(107);
    const int64_t before = Data::pbData.newUserInfo.gold;
    Random::SetNextValuesForTests({Win});
    passives->ActiveTypeAfterNormalAttack(unit, 1, nullptr);
    EXPECT_EQ(Data::pbData.newUserInfo.gold - before, 50);
    passives->isPvpPlayer = true;
    // The roll is won again, so only the side can explain why the gold stays at 50 above the
    // start.
    Random::SetNextValuesForTests({Win});
    passives->ActiveTypeAfterNormalAttack(unit, 1, nullptr);
    EXPECT_EQ(Data::pbData.newUserInfo.gold - before, 50);
}

// Slots act in order on the running damage; reflections are worked out from the incoming damage.
TEST_F(PassiveManagerTest, HitsOnTheMainPuppyByTheParty) {
    struct Case {
        std::array<int, 3> ids;
        std::vector<float> draws;
        int stack0;
        double expected, reflected;
    };
    // In the fourth case unit 2 halves the hit to 50, yet unit 5 in slot 1 reflects 120, which is
    // 1.2 times the incoming 100 and not of the remaining 50. Alone in slot 0 it reflects 200 and
    // leaves the damage as it is.
    const Case cases[] = {
        {{2, -1, -1}, {Win}, 0, 50.0, 0.0},
        {{2, -1, -1}, {Lose}, 0, 100.0, 0.0},
        {{301, 301, 301}, {}, 0, 100.0 * 0.9f * 0.95f * 0.98f, 0.0},
        {{2, 5, -1}, {Win, Win}, 0, 50.0, 120.0},
        {{5, -1, -1}, {Win}, 0, 100.0, 200.0},
        {{303, -1, -1}, {}, 12, 102.0, 0.0},
    };
    for (const Case& c : cases) {
        RecordingEnemy& attacker = AddEnemy(1.0f);
        std::array<int, 3> units{-1, -1, -1};
        // An id of -1 is an empty slot and is passed on as -1. Unit 301 named three times gives
        // one position three times, so only the slots tell its factors apart.
        for (std::size_t s = 0; s < 3; ++s) units[s] = c.ids[s] < 0 ? -1 : Unit(c.ids[s]);
        passives->stackCountList = {c.stack0, 0, 0};
        Random::InitState(3);
        Random::SetNextValuesForTests(c.draws);
        EXPECT_NEAR(passives->ActiveTypeByTakeDamage(units, 100.0, &attacker), c.expected, 1e-4)
            << c.ids[0] << " " << c.ids[1] << " " << c.ids[2];
        // An attacker that was never hit counts as a reflection of 0.
        const double reflected = attacker.hits.empty() ? 0.0 : attacker.hits[0].damage;
        EXPECT_NEAR(reflected, c.reflected, 1e-4);
        Object::Destroy(attacker.gameObject());
        Step();
    }
}

// Unit 205 heals once per set-up of the party, at the first hit that finds the life at 30 % or less.
TEST_F(PassiveManagerTest, TheLastStandHealsOncePerSetUp) {
    const std::array<int, 3> units{-1, Unit(205), -1};
    party->currentPlayerHp = 400;
    passives->ActiveTypeAfterTakeDamage(units, nullptr);
    EXPECT_DOUBLE_EQ(party->currentPlayerHp, 400.0);
    // Exactly 30 % of 1000 already counts, and the heal of 400 is added to what is left: 300
    // becomes 700.
    party->currentPlayerHp = 300;
    passives->ActiveTypeAfterTakeDamage(units, nullptr);
    EXPECT_DOUBLE_EQ(party->currentPlayerHp, 700.0) << "40 % of 1000";
    party->currentPlayerHp = 100;
    passives->ActiveTypeAfterTakeDamage(units, nullptr);
    EXPECT_DOUBLE_EQ(party->currentPlayerHp, 100.0);
    // Setting up the lists again gives the heal back, so the same life of 100 that got nothing
    // before now rises to 500.
    passives->InitAllList();
    passives->ActiveTypeAfterTakeDamage(units, nullptr);
    EXPECT_DOUBLE_EQ(party->currentPlayerHp, 500.0);
}

TEST_F(PassiveManagerTest, TheCrabWeakensTheAttacker) {
    RecordingEnemy& attacker = AddEnemy(1.0f);
    // The Crab value of 20 is a tenth of this attack.
    attacker.monsterOriginAttackDamage = 200;
    Random::SetNextValuesForTests({Win});
    passives->ActiveTypeAfterTakeDamage({Unit(104), -1, -1}, &attacker);
    ASSERT_NE(attacker.FindDebuff("Crab"), nullptr);
    EXPECT_FLOAT_EQ(attacker.FindDebuff("Crab")->value, 20.0f);
}

// Both the unit and the slot must match: unit 203 in slot 1 and unit 1 in slot 0 get the usual
// rest of 0.5.
TEST_F(PassiveManagerTest, UnitTwoOhThreeInTheMainSlotSkipsTheWaveRest) {
    const int unit = Unit(203);
    EXPECT_EQ(PassiveManager::WaveRestTimeCheck(unit, 0), 0.0f);
    EXPECT_EQ(PassiveManager::WaveRestTimeCheck(unit, 1), 0.5f);
    EXPECT_EQ(PassiveManager::WaveRestTimeCheck(Unit(1), 0), 0.5f);
}

}  // namespace
