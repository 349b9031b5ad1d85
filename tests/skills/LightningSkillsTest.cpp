#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "skills/lightning/BuzzlingThunder.h"
#include "skills/lightning/ThunderBolt.h"
#include "skills/lightning/ThunderStrike.h"
#include "tests/support/SkillSceneFixture.h"

namespace {

// The registry's rows 14, 20 and 24 are the thunder bolt, the thunder strike and the buzzing thunder.
class LightningSkillsTest : public SkillSceneFixture {
protected:
    static constexpr std::size_t BoltRow = 14, StrikeRow = 20, BuzzlingRow = 24;

    void SetUp() override {
        SkillSceneFixture::SetUp();
        BuildSkillScene();
        BuildPools();
        BuildSkillSounds();
        AddRows(static_cast<int>(SkillClassCount));
        for (std::size_t row : {BoltRow, BuzzlingRow}) {
            Row(row).maxTarget = 3;
            Row(row).delay = 0.2f;
        }
        Row(StrikeRow).maxTarget = 3;
        // Every row's skill is registered; the chains are cast by hand, the strike from slot 0.
        EquipFamilySkill<ThunderStrike>(StrikeRow);
    }
    SkillData& Row(std::size_t row) { return store->skillDataList[row]; }
    ChainThunder& Chain(std::size_t row) { return *Skill<ChainThunder>(row); }
};

// Five bolts on a pick capped at maxTarget 3: the found enemies in query order, then repeats of them; the
// thunder bolt's pick also takes an untagged enemy, the buzzing thunder's does not.
TEST_F(LightningSkillsTest, AChainCallsOneBoltPerDelayOnItsPickedTargets) {
    struct Case {
        std::size_t row;
        std::size_t untaggedHits;
    };
    for (const Case& c : {Case{BuzzlingRow, 0}, Case{BoltRow, 1}}) {
        SCOPED_TRACE(c.row);
        ChainThunder& chain = Chain(c.row);
        RecordingEnemy& first = AddEnemy(0.0f);
        RecordingEnemy& second = AddEnemy(1.0f);
        RecordingEnemy& untagged = AddEnemy(2.5f, 0.0f, "Monster", "Untagged");
        chain.SkillReady();
        ASSERT_EQ(chain.spineObjectList.size(), 5u) << "the bolt count of the shape table";
        EXPECT_EQ(chain.targetMonsterList[0].Get(), &first);
        EXPECT_EQ(chain.targetMonsterList[1].Get(), &second);
        StepSeconds(0.4);
        EXPECT_TRUE(first.hits.empty()) << "the first bolt falls one delay after the cast, then plays to its hit";
        StepSeconds(0.2);
        EXPECT_EQ(first.hits.size(), 1u);
        EXPECT_TRUE(second.hits.empty());
        StepSeconds(2.0);
        EXPECT_EQ(first.hits.size() + second.hits.size() + untagged.hits.size(), 5u) << "one hit a bolt";
        EXPECT_GE(second.hits.size(), 1u);
        EXPECT_EQ(untagged.hits.size() >= 1, c.untaggedHits == 1);
        EXPECT_EQ(SkillSounds(), std::vector<std::string>(5, SkillClip(c.row)));
        EXPECT_FALSE(chain.gameObject().activeSelf()) << "the last bolt's end resets";
        for (RecordingEnemy* enemy : {&first, &second, &untagged}) Object::Destroy(enemy->gameObject());
        skillAudio->Clear();
        Step();
    }
}

// A bolt whose target is gone strikes whatever stands under it; with nothing picked, bolts fall near (1, 1.8)
// and strike nobody standing elsewhere.
TEST_F(LightningSkillsTest, ABoltWithoutItsTargetStrikesWhatStandsUnderIt) {
    ChainThunder& chain = Chain(BuzzlingRow);
    RecordingEnemy* target = &AddEnemy(0.0f);
    chain.SkillReady();
    StepSeconds(0.6);
    ASSERT_EQ(target->hits.size(), 1u);
    ASSERT_EQ(chain.activeCount, 2) << "the second bolt stands on the target";
    Object::Destroy(target->gameObject());
    RecordingEnemy& standIn = AddEnemy(0.0f);
    StepSeconds(2.0);
    EXPECT_EQ(standIn.hits.size(), 1u) << "only the second bolt fell there";

    RecordingEnemy& far = AddEnemy(3.0f, 0.0f, "Monster", "Untagged");
    Object::Destroy(standIn.gameObject());
    Step();
    chain.SkillReady();
    for (const auto& slot : chain.targetMonsterList) EXPECT_EQ(slot.Get(), nullptr);
    StepSeconds(2.0);
    for (const auto& bolt : chain.spineObjectList) {
        const Vector3 at = bolt->position();
        EXPECT_LE(std::hypot(at.x - 1.0f, at.y - 1.8f), 1.0f);
    }
    EXPECT_TRUE(far.hits.empty());
    EXPECT_EQ(SkillSounds().size(), 10u) << "every bolt sounds, struck or not";
}

// The big bolt falls on the first enemy near the party and strikes up to maxTarget monsters under its box.
TEST_F(LightningSkillsTest, TheStrikeFallsOnTheFirstEnemyAndStrikesUnderItsBox) {
    ThunderStrike& strike = *Skill<ThunderStrike>(StrikeRow);
    std::vector<RecordingEnemy*> enemies;
    for (float x : {0.0f, 0.5f, 1.0f, 1.2f, 8.0f}) enemies.push_back(&AddEnemy(x));
    ASSERT_TRUE(skills->SkillReady(0));
    EXPECT_EQ(strike.targetMonster.Get(), enemies[0]);
    EXPECT_FLOAT_EQ(strike.spineObject->position().x, 0.0f);
    StepSeconds(0.4);
    const std::size_t expected[] = {1, 1, 1, 0, 0};
    for (std::size_t i = 0; i < enemies.size(); ++i) EXPECT_EQ(enemies[i]->hits.size(), expected[i]) << i;
    EXPECT_EQ(SkillSounds(), std::vector<std::string>{SkillClip(StrikeRow)});
    StepSeconds(0.3);
    EXPECT_FALSE(strike.gameObject().activeSelf());
    EXPECT_EQ(strike.targetMonster.Get(), nullptr);
}

TEST_F(LightningSkillsTest, AStrikeWithNobodyNearStillFallsAndSounds) {
    ThunderStrike& strike = *Skill<ThunderStrike>(StrikeRow);
    RecordingEnemy& far = AddEnemy(12.0f);
    ASSERT_TRUE(skills->SkillReady(0));
    const Vector3 at = strike.spineObject->position();
    EXPECT_LE(std::hypot(at.x - 1.0f, at.y - 1.8f), 1.0f);
    StepSeconds(0.7);
    EXPECT_TRUE(far.hits.empty());
    EXPECT_EQ(SkillSounds(), std::vector<std::string>{SkillClip(StrikeRow)});
}

// The rival's copy searches its own target layer, around the player's party, which the rival's bolts fall among.
TEST_F(LightningSkillsTest, TheRivalsStrikeSearchesAroundThePlayersParty) {
    GameObject& object = GameObject::Create("rival ThunderStrike");
    object.SetActive(false);
    ThunderStrike& rival = object.AddComponent<ThunderStrike>();
    rival.isPvpPlayer = true;
    rival.InitializeSkillData(Row(StrikeRow));
    const float partyX = party->gameObject().position().x;
    RecordingEnemy& monster = AddEnemy(partyX);
    RecordingEnemy& target = AddEnemy(partyX + 0.2f, 0.0f, "PvpRivalTarget");
    rival.SkillReady();
    EXPECT_EQ(rival.targetMonster.Get(), &target);
    StepSeconds(0.4);
    EXPECT_EQ(target.hits.size(), 1u);
    EXPECT_TRUE(monster.hits.empty()) << "the player's enemies are not the rival's";
}

}  // namespace
