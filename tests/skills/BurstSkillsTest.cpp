#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "skills/burst/Frosty.h"
#include "skills/burst/IceThorns.h"
#include "skills/burst/PoisonMist.h"
#include "tests/support/SkillSceneFixture.h"

namespace {

// The registry's rows 3, 6 and 18 are the ice thorns, the poison mist and the frosty.
class BurstSkillsTest : public SkillSceneFixture {
protected:
    static constexpr std::size_t ThornsRow = 3, MistRow = 6, FrostyRow = 18;

    void SetUp() override {
        SkillSceneFixture::SetUp();
        BuildSkillScene();
        BuildPools();
        BuildSkillSounds();
        AddRows(static_cast<int>(SkillClassCount));
        for (std::size_t row : {ThornsRow, MistRow, FrostyRow}) Row(row).maxTarget = 5;
        // Every row's skill is registered; the bursts are cast by hand.
        EquipFamilySkill<PoisonMist>(MistRow);
    }
    SkillData& Row(std::size_t row) { return store->skillDataList[row]; }
};

// Twelve monsters in the box, cap 5: five are struck at the damage moment, each with the burst's debuff; the
// burst sounds once and resets when its animation ends.
TEST_F(BurstSkillsTest, ABurstStrikesUpToItsCapAndLaysItsDebuffOnEach) {
    struct Case {
        std::size_t row;
        double hitAt, endAt;
        const char* debuff;
        NewEnemy::DEBUFF_TYPE type;
        float value;
    };
    const Case cases[] = {
        {MistRow, 0.5, 1.2, "PoisonMist", NewEnemy::DEBUFF_TYPE::ATTACK_SPEED, 0.3f},
        {FrostyRow, 0.5, 1.2, "Frosty", NewEnemy::DEBUFF_TYPE::MOVE_SPEED, 0.5f * 0.3f},
        {ThornsRow, 0.4, 1.0, nullptr, NewEnemy::DEBUFF_TYPE::MARKING, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        std::vector<RecordingEnemy*> enemies;
        for (int i = 0; i < 12; ++i) enemies.push_back(&AddEnemy(0.1f * static_cast<float>(i)));
        Skills& burst = *skills->iSkillList[c.row];
        burst.SkillReady();
        StepSeconds(c.hitAt - 0.1);
        for (RecordingEnemy* enemy : enemies) EXPECT_TRUE(enemy->hits.empty());
        StepSeconds(0.2);
        int struck = 0;
        for (RecordingEnemy* enemy : enemies) {
            ASSERT_LE(enemy->hits.size(), 1u);
            const bool hit = enemy->hits.size() == 1;
            struck += hit ? 1 : 0;
            const NewEnemy::Debuff* debuff = c.debuff ? enemy->FindDebuff(c.debuff) : nullptr;
            EXPECT_EQ(debuff != nullptr, hit && c.debuff) << "an enemy is debuffed exactly when struck";
            EXPECT_EQ(enemy->monsterDebuffList.size(), debuff ? 1u : 0u);
            if (!debuff) continue;
            EXPECT_EQ(debuff->type, c.type);
            EXPECT_FLOAT_EQ(debuff->value, c.value);
            EXPECT_NEAR(debuff->time, 5.0f, 0.15f) << "five seconds from the hit";
        }
        EXPECT_EQ(struck, 5);
        EXPECT_EQ(SkillSounds(), std::vector<std::string>{SkillClip(c.row)});
        StepSeconds(c.endAt - c.hitAt);
        EXPECT_FALSE(burst.gameObject().activeSelf());
        for (RecordingEnemy* enemy : enemies) Object::Destroy(enemy->gameObject());
        skillAudio->Clear();
        Step();
    }
}

// A second frost within five seconds only renews the slow; the poison's slow of another kind stands beside it.
TEST_F(BurstSkillsTest, DebuffsOfOneNameRenewAndOfTwoNamesStandTogether) {
    RecordingEnemy& enemy = AddEnemy(0.5f);
    Skills& frosty = *skills->iSkillList[FrostyRow];
    frosty.SkillReady();
    StepSeconds(2.0);
    EXPECT_FLOAT_EQ(enemy.monsterMoveSpeed, 0.35f);
    frosty.SkillReady();
    StepSeconds(0.6);
    ASSERT_EQ(enemy.monsterDebuffList.size(), 1u);
    EXPECT_NEAR(enemy.FindDebuff("Frosty")->time, 4.9f, 0.05f) << "five seconds from the second hit";
    EXPECT_FLOAT_EQ(enemy.monsterMoveSpeed, 0.35f) << "lowered once";
    skills->iSkillList[MistRow]->SkillReady();
    StepSeconds(0.6);
    EXPECT_EQ(enemy.monsterDebuffList.size(), 2u);
    EXPECT_FLOAT_EQ(enemy.monsterAttackSpeed, 0.7f);
    EXPECT_FLOAT_EQ(enemy.monsterMoveSpeed, 0.35f);
}

// A burst that finds nobody still sounds; every burst's description shows 30 as its second number.
TEST_F(BurstSkillsTest, AnEmptyBurstSoundsAndEveryDescriptionShowsThirty) {
    Skills& thorns = *skills->iSkillList[ThornsRow];
    thorns.SkillReady();
    StepSeconds(1.1);
    EXPECT_EQ(SkillSounds(), std::vector<std::string>{SkillClip(ThornsRow)});
    for (std::size_t row : {ThornsRow, MistRow, FrostyRow}) {
        SkillData data = Row(row);
        data.infoEng = "{0}% and {1}%";
        Skills& burst = *skills->iSkillList[row];
        burst.InitializeSkillData(data);
        EXPECT_EQ(burst.GetInfo(), "<color=#EA3E3C>100</color>% and <color=red>30</color>%") << row;
    }
}

}  // namespace
