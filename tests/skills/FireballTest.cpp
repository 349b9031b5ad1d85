#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "skills/fireball/Fireball.h"
#include "skills/fireball/FireballPool.h"
#include "tests/support/SkillSceneFixture.h"

namespace {

// The registry's row 2 is the fireball, in slot 0. The party stands at (-1.35, 0): fireballs leave from
// (-0.35, 0.25) and fly right at 5 a second.
class FireballTest : public SkillSceneFixture {
protected:
    static constexpr std::size_t FireballRow = 2;

    void SetUp() override {
        SkillSceneFixture::SetUp();
        BuildSkillScene();
        BuildPools();
        AddRows(30);
        Row().duration = 3;
        Row().delay = 0.5f;
        Row().cooldown = 15;
        Data::pbData.newUserInfo.userStage = 5;
    }
    SkillData& Row() { return store->skillDataList[FireballRow]; }
    FireballPool& Equip() {
        SetPreset({static_cast<int>(FireballRow), -1, -1, -1, -1});
        skills->InitializeSkill();
        return *Skill<FireballPool>(FireballRow);
    }
    void Cast() { ASSERT_TRUE(skills->SkillReady(0)); }
};

// Launches come at 0, 0.5, ... 3 s of a 3 s cast: seven fireballs, each flying 2.5 ahead of the next.
TEST_F(FireballTest, LaunchesComeUpToAndIncludingTheDuration) {
    FireballPool& pool = Equip();
    Cast();
    const std::vector<Fireball*> first = Shown<Fireball>();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_FLOAT_EQ(first[0]->gameObject().position().x, -0.35f);
    EXPECT_FLOAT_EQ(first[0]->gameObject().position().y, 0.25f);
    StepSeconds(3.1);
    std::vector<float> xs;
    for (const Fireball* ball : Shown<Fireball>()) xs.push_back(ball->gameObject().position().x);
    ASSERT_EQ(xs.size(), 7u);
    std::sort(xs.begin(), xs.end());
    for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 2.5f, 0.1f);
    StepSeconds(3.0);
    EXPECT_EQ(Shown<Fireball>().size(), 7u) << "none after the duration";
    EXPECT_EQ(pool.FireballCount(), 7);
}

// A fireball burns the first collider tagged "Monster" it touches, on any layer, once; it passes through others, and
// its hit burst returns it to the pool.
TEST_F(FireballTest, AFireballBurnsTheFirstMonsterItTouches) {
    struct Spot {
        float x;
        const char* layer;
        const char* tag;
    };
    struct Case {
        const char* what;
        std::vector<Spot> enemies;
        std::vector<std::size_t> hits;
    };
    const Case cases[] = {
        {"a monster", {{1.0f, "Monster", "Monster"}}, {1}},
        {"a boss", {{1.0f, "Boss", "Monster"}}, {1}},
        {"any layer", {{1.0f, "Default", "Monster"}}, {1}},
        {"the rival's layer", {{1.0f, "PvpRivalTarget", "Monster"}}, {1}},
        {"untagged, then a monster", {{0.5f, "Monster", "Untagged"}, {1.5f, "Monster", "Monster"}}, {0, 1}},
        {"two in a row", {{1.0f, "Monster", "Monster"}, {1.3f, "Monster", "Monster"}}, {1, 0}},
    };
    Row().duration = 0;
    FireballPool& pool = Equip();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<RecordingEnemy*> enemies;
        for (const Spot& spot : c.enemies) enemies.push_back(&AddEnemy(spot.x, 0.25f, spot.layer, spot.tag));
        const double before = skills->tallies[FireballRow].damage;
        Cast();
        StepSeconds(1.0);
        double dealt = 0.0;
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            EXPECT_EQ(enemies[i]->hits.size(), c.hits[i]) << "enemy " << i;
            for (const RecordingEnemy::Hit& hit : enemies[i]->hits) {
                EXPECT_EQ(hit.skillIndex, static_cast<int>(FireballRow));
                dealt += hit.damage;
            }
        }
        EXPECT_EQ(skills->tallies[FireballRow].damage - before, dealt) << "the run's count takes the hits";
        EXPECT_TRUE(Shown<Fireball>().empty()) << "its burst played and it went back";
        EXPECT_EQ(pool.FireballPoolQueue.size(), 1u);
        for (RecordingEnemy* enemy : enemies) Object::Destroy(enemy->gameObject());
        Step();
    }
    EXPECT_EQ(pool.FireballCount(), 1) << "one fireball, used again";
}

// Untouched, a fireball lives the row's cooldown in seconds; one used again lives as long, whichever way it returned.
TEST_F(FireballTest, AFireballLivesItsCooldownFromEachLaunch) {
    Row().duration = 0;
    Row().cooldown = 2;
    FireballPool& pool = Equip();
    RecordingEnemy& enemy = AddEnemy(0.5f, 0.25f);
    Cast();
    StepSeconds(1.0);
    ASSERT_EQ(enemy.hits.size(), 1u);
    ASSERT_TRUE(Shown<Fireball>().empty()) << "back after its hit";
    Object::Destroy(enemy.gameObject());
    Step();
    for (const char* after : {"a hit", "its expiry"}) {
        SCOPED_TRACE(after);
        Cast();
        EXPECT_EQ(pool.FireballCount(), 1);
        StepSeconds(1.95);
        EXPECT_EQ(Shown<Fireball>().size(), 1u);
        StepSeconds(0.1);
        EXPECT_TRUE(Shown<Fireball>().empty());
        EXPECT_EQ(pool.FireballPoolQueue.size(), 1u);
    }
}

// The rival's fireballs leave from the rival's party and come from the rival's own pool.
TEST_F(FireballTest, TheRivalsFireballsStartAtTheRivalsParty) {
    Row().duration = 0;
    FireballPool& ours = Equip();
    SkillManager& theirs = BuildRivalSide(static_cast<int>(FireballRow), {4.0f, 1.0f, 0.0f});
    ASSERT_TRUE(theirs.SkillReady(0));
    const std::vector<Fireball*> shown = Shown<Fireball>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0]->isPvpPlayer);
    EXPECT_FLOAT_EQ(shown[0]->gameObject().position().x, 5.0f);
    EXPECT_FLOAT_EQ(shown[0]->gameObject().position().y, 1.25f);
    Cast();
    EXPECT_EQ(ours.FireballCount(), 1);
    EXPECT_EQ(dynamic_cast<FireballPool*>(theirs.iSkillList[FireballRow].Get())->FireballCount(), 1);
}

// A reset stops the launches and holds the fireballs in flight; shown again, they fly on.
TEST_F(FireballTest, AResetStopsTheLaunchesAndHoldsTheFlight) {
    FireballPool& pool = Equip();
    Cast();
    StepSeconds(1.2);
    ASSERT_EQ(Shown<Fireball>().size(), 3u);
    const float lead = Shown<Fireball>()[0]->gameObject().position().x;
    skills->ResetSkillObject();
    StepSeconds(2.0);
    EXPECT_TRUE(Shown<Fireball>().empty());
    EXPECT_EQ(pool.FireballCount(), 3);
    pool.gameObject().SetActive(true);
    const std::vector<Fireball*> flying = Shown<Fireball>();
    ASSERT_EQ(flying.size(), 3u);
    EXPECT_FLOAT_EQ(flying[0]->gameObject().position().x, lead);
    StepSeconds(1.0);
    EXPECT_EQ(Shown<Fireball>().size(), 3u) << "no launch without a cast";
    EXPECT_NEAR(flying[0]->gameObject().position().x, lead + 5.0f, 0.1f);
}

}  // namespace
