#include <gtest/gtest.h>

#include "engine/random/Random.h"
#include "skills/buff/DoubleShot.h"
#include "skills/buff/Rage.h"
#include "skills/buff/Shield.h"
#include "skills/buff/TimeLapse.h"
#include "tests/support/SkillSceneFixture.h"

namespace {

// The registry's rows 4, 10 and 23 are the rage, the shield and the double shot; each sits in slot 0.
class SelfBuffSkillsTest : public SkillSceneFixture {
protected:
    static constexpr std::size_t RageRow = 4, ShieldRow = 10, DoubleShotRow = 23, TimeLapseRow = 26;

    void SetUp() override {
        SkillSceneFixture::SetUp();
        BuildSkillScene();
        AddRows(27);
        Data::pbData.newUserInfo.userStage = 5;
    }
    SkillData& Row(std::size_t row) { return store->skillDataList[row]; }
    void Equip(std::size_t row) {
        SetPreset({static_cast<int>(row), -1, -1, -1, -1});
        skills->InitializeSkill();
    }
    void Cast() { ASSERT_TRUE(skills->SkillReady(0)); }
};

// The bonus is the main puppy's attack times the power, capped at maxTarget percent.
TEST_F(SelfBuffSkillsTest, RageGrantsItsCappedShareOfAttackWhileItRuns) {
    struct Case {
        float base, perLevel;
        int level, cap;
        int64_t bonus;
    };
    const Case cases[] = {{20, 1, 10, 200, 300}, {20, 10, 50, 200, 2000}, {150, 0, 0, 150, 1500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bonus);
        Row(RageRow).baseDamage = c.base;
        Row(RageRow).damagePerLevel = c.perLevel;
        Row(RageRow).maxTarget = c.cap;
        Row(RageRow).duration = 10;
        Data::pbData.userSkillDataList[RageRow].level = c.level;
        Equip(RageRow);
        Rage& rage = *skills->rage;
        rage.InitializeSkillData(Row(RageRow));
        main->SetTotalsForTests(PartyAttack, 0.0f);
        Cast();
        EXPECT_EQ(rage.TotalRageBuffValue(), c.bonus);
        EXPECT_EQ(party->rageBuffValue, c.bonus) << "the party recomputes at the cast";
        StepSeconds(5.0);
        EXPECT_EQ(party->rageBuffValue, c.bonus);
        StepSeconds(5.1);
        EXPECT_EQ(rage.TotalRageBuffValue(), 0);
        EXPECT_EQ(party->rageBuffValue, 0) << "and at the end";
        EXPECT_FALSE(rage.gameObject().activeSelf());
        skills->ResetSkillCooldown();
    }
}

// A skill hit takes the party's attack plus the rage bonus while the rage runs, and the attack alone after.
TEST_F(SelfBuffSkillsTest, SkillHitsIncludeTheRageOnlyWhileItRuns) {
    Row(RageRow).baseDamage = 50;
    Row(RageRow).maxTarget = 100;
    Row(RageRow).duration = 2;
    Row(0).baseDamage = 100;
    SetPreset({static_cast<int>(RageRow), 0, -1, -1, -1});
    UseProbeFor(0);
    skills->InitializeSkill();
    ProbeSkill& press = *Skill<ProbeSkill>(0);
    // The start's reset recomputed the party from the empty tables.
    main->SetTotalsForTests(PartyAttack, 0.0f);
    Cast();
    main->SetTotalsForTests(PartyAttack, 0.0f);
    // Spread 1.0, no critical: (1000 + 500) * 100 % and 1000 * 100 %, less the float 0.01's shortfall.
    Random::SetNextValuesForTests({0.4f, 1.0f});
    EXPECT_EQ(press.TotalDamageForTests(), 1500.0);
    StepSeconds(2.2);
    main->SetTotalsForTests(PartyAttack, 0.0f);
    Random::SetNextValuesForTests({0.4f, 1.0f});
    EXPECT_EQ(press.TotalDamageForTests(), 1000.0);
}

// The shield holds nothing while it opens, then a share of the party's life; a hit bigger than what is left is
// blocked whole and breaks it, which ends its slot's duration so the cooldown starts at once.
TEST_F(SelfBuffSkillsTest, ABrokenShieldEndsItsSlotsDuration) {
    Row(ShieldRow).baseDamage = 20;
    Row(ShieldRow).duration = 10;
    Row(ShieldRow).cooldown = 30;
    Equip(ShieldRow);
    party->playerHp = 1000;
    party->currentPlayerHp = 1000;
    Shield& shield = *skills->shield;
    Cast();
    EXPECT_EQ(shield.ShieldLeftValue(), 0.0) << "nothing while it opens";
    StepSeconds(0.7);
    EXPECT_NEAR(shield.ShieldLeftValue(), 200.0, 1e-3);

    main->TakeDamage(150, nullptr, false);
    main->TakeDamage(500, nullptr, false);
    EXPECT_DOUBLE_EQ(party->currentPlayerHp, 1000.0) << "both hits blocked whole";
    EXPECT_LT(shield.ShieldLeftValue(), 0.0);
    Step();
    EXPECT_EQ(shield.ShieldLeftValue(), 0.0);
    EXPECT_LT(skills->currentDurationValueList[0], 10.0f) << "the closing animation still plays";
    StepSeconds(0.6);
    EXPECT_FALSE(shield.gameObject().activeSelf());
    EXPECT_EQ(skills->currentDurationValueList[0], 999.0f) << "the duration ended early";
    main->TakeDamage(50, nullptr, false);
    EXPECT_DOUBLE_EQ(party->currentPlayerHp, 950.0) << "hits land again";
    StepSeconds(29.9);
    skills->OnClickSkillSlot(0);
    EXPECT_FALSE(shield.gameObject().activeSelf());
    StepSeconds(0.2);
    skills->OnClickSkillSlot(0);
    EXPECT_TRUE(shield.gameObject().activeSelf()) << "ready 30 s after it broke, not after its 10 s duration";
}

TEST_F(SelfBuffSkillsTest, AnUnbrokenShieldEndsWithItsTime) {
    Row(ShieldRow).baseDamage = 20;
    Row(ShieldRow).duration = 3;
    Equip(ShieldRow);
    party->playerHp = 1000;
    Shield& shield = *skills->shield;
    Cast();
    StepSeconds(2.9);
    EXPECT_GT(shield.ShieldLeftValue(), 0.0);
    StepSeconds(0.7);
    EXPECT_EQ(shield.ShieldLeftValue(), 0.0);
    EXPECT_FALSE(shield.gameObject().activeSelf());
}

TEST_F(SelfBuffSkillsTest, DoubleShotGivesItsBonusWhileItRuns) {
    Row(DoubleShotRow).baseDamage = 40;
    Row(DoubleShotRow).damagePerLevel = 5;
    Row(DoubleShotRow).duration = 4;
    Data::pbData.userSkillDataList[DoubleShotRow].level = 2;
    Equip(DoubleShotRow);
    DoubleShot& shot = *skills->doubleShot;
    EXPECT_EQ(shot.TotalShotDamageValue, 0.0f);
    Cast();
    EXPECT_EQ(shot.TotalShotDamageValue, 50.0f);
    StepSeconds(3.9);
    EXPECT_EQ(shot.TotalShotDamageValue, 50.0f);
    StepSeconds(0.2);
    EXPECT_EQ(shot.TotalShotDamageValue, 0.0f);
}

// A mode change stops every running buff at once.
TEST_F(SelfBuffSkillsTest, AResetStopsTheBuffs) {
    Row(DoubleShotRow).baseDamage = 40;
    Row(DoubleShotRow).duration = 30;
    Row(RageRow).baseDamage = 10;
    Row(RageRow).maxTarget = 100;
    Row(RageRow).duration = 30;
    SetPreset({static_cast<int>(RageRow), static_cast<int>(DoubleShotRow), -1, -1, -1});
    skills->InitializeSkill();
    main->SetTotalsForTests(PartyAttack, 0.0f);
    Cast();
    ASSERT_TRUE(skills->SkillReady(1));
    ASSERT_GT(skills->rage->TotalRageBuffValue(), 0);
    skills->ResetSkillObject();
    EXPECT_EQ(skills->rage->TotalRageBuffValue(), 0);
    EXPECT_EQ(party->rageBuffValue, 0);
    EXPECT_EQ(skills->doubleShot->TotalShotDamageValue, 0.0f);
}

// The time lapse casts only while some slot cools down, and on its "active" moment moves every slot past its
// duration on by its power's share of that slot's table cooldown.
TEST_F(SelfBuffSkillsTest, TimeLapseAdvancesTheCoolingSlots) {
    Row(0).duration = 1;
    Row(0).cooldown = 10;
    Row(TimeLapseRow).baseDamage = 50;
    Row(TimeLapseRow).duration = 1;
    Row(TimeLapseRow).cooldown = 20;
    UseProbeFor(0);
    SetPreset({0, static_cast<int>(TimeLapseRow), -1, -1, -1});
    skills->InitializeSkill();
    EXPECT_FALSE(skills->SkillReady(1)) << "nothing is cooling down";
    ASSERT_TRUE(skills->SkillReady(0));
    StepSeconds(1.5);
    ASSERT_NEAR(skills->currentCooldownValueList[0], 0.5f, 0.03f);
    ASSERT_TRUE(skills->SkillReady(1));
    StepSeconds(0.7);
    EXPECT_NEAR(skills->currentCooldownValueList[0], 0.5f + 0.7f + 5.0f, 0.05f) << "10 s x 50 %";
    EXPECT_LT(skills->currentCooldownValueList[1], 1.0f) << "its own slot is still in its duration";
    StepSeconds(0.6);
    EXPECT_FALSE(Skill<TimeLapse>(TimeLapseRow)->gameObject().activeSelf()) << "it ends with its animation";
}

}  // namespace
