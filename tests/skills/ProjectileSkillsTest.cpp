#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "skills/projectile/FireworkTrap.h"
#include "skills/projectile/IceSpear.h"
#include "skills/projectile/SharpnessHail.h"
#include "tests/support/SkillSceneFixture.h"

namespace {

// The registry's rows 5, 11 and 22 are the ice spear, the firework trap and the sharpness hail.
class ProjectileSkillsTest : public SkillSceneFixture {
protected:
    static constexpr std::size_t SpearRow = 5, TrapRow = 11, HailRow = 22;

    void SetUp() override {
        SkillSceneFixture::SetUp();
        BuildSkillScene();
        BuildPools();
        AddRows(static_cast<int>(SkillClassCount));
    }
    SkillData& Row(std::size_t row) { return store->skillDataList[row]; }
    float CasterX() const { return party->gameObject().position().x; }
    // A tagged collider on a target layer that carries no enemy.
    static void AddBareCollider(float x) {
        GameObject& object = GameObject::Create("bare");
        object.tag = "Monster";
        object.layer = LayerMask::NameToLayer("Monster");
        object.SetPosition({x, 0.0f, 0.0f});
        object.AddComponent<BoxCollider2D>().size = {0.5f, 0.5f};
    }
};

// The spear strikes by contact whatever the layer, monsters only, each once; it is gone after one flight loop.
TEST_F(ProjectileSkillsTest, TheSpearPiercesEveryMonsterItPassesOnce) {
    IceSpear& spear = EquipFamilySkill<IceSpear>(SpearRow);
    std::vector<RecordingEnemy*> line;
    for (int i = 0; i < 8; ++i) line.push_back(&AddEnemy(1.0f + static_cast<float>(i)));
    struct Case {
        const char* layer;
        const char* tag;
        std::size_t hits;
    };
    const Case cases[] = {{"Default", "Monster", 1}, {"PvpRivalTarget", "Monster", 1}, {"Monster", "Untagged", 0}};
    std::vector<RecordingEnemy*> others;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        others.push_back(&AddEnemy(9.5f + static_cast<float>(i), 0.0f, cases[i].layer, cases[i].tag));
    ASSERT_TRUE(skills->SkillReady(0));
    StepSeconds(0.5);
    EXPECT_FALSE(spear.isShooting) << "still forming";
    for (RecordingEnemy* enemy : line) EXPECT_TRUE(enemy->hits.empty());
    StepSeconds(2.0);
    for (std::size_t i = 0; i < line.size(); ++i) EXPECT_EQ(line[i]->hits.size(), 1u) << "monster " << i;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(others[i]->hits.size(), cases[i].hits) << cases[i].layer << " " << cases[i].tag;
    EXPECT_EQ(line[0]->hits[0].skillIndex, static_cast<int>(SpearRow));
    EXPECT_FALSE(spear.gameObject().activeSelf()) << "one pass of the flight";
    EXPECT_GT(skills->tallies[SpearRow].damage, 0.0);
}

// Shard k falls k + 1 units ahead of the caster, one per delay and the first at once; the skill stays until the
// last burst has played out.
TEST_F(ProjectileSkillsTest, ShardsFallOnePerDelayFurtherAheadEachTime) {
    Row(HailRow).delay = 0.5f;
    SharpnessHail& hail = EquipFamilySkill<SharpnessHail>(HailRow);
    ASSERT_TRUE(skills->SkillReady(0));
    const std::size_t n = hail.hailObjectList.size();
    ASSERT_EQ(n, 5u) << "the shard count of the shape table";
    std::vector<double> shownAt(n, -1.0);
    std::vector<float> shownX(n, 0.0f);
    double lastShardGone = -1.0;
    for (int frame = 0; frame < 300; ++frame) {
        for (std::size_t k = 0; k < n; ++k) {
            const HailObject& shard = *hail.hailObjectList[k];
            if (shownAt[k] < 0 && shard.IsShown()) {
                shownAt[k] = frame * Frame;
                shownX[k] = shard.gameObject().position().x;
            }
        }
        if (lastShardGone < 0 && shownAt[n - 1] >= 0 && !hail.hailObjectList[n - 1]->IsShown())
            lastShardGone = frame * Frame;
        if (lastShardGone >= 0 && !hail.gameObject().activeSelf()) break;
        Step();
    }
    for (std::size_t k = 0; k < n; ++k) {
        EXPECT_NEAR(shownAt[k], 0.5 * static_cast<double>(k), 2.5 * Frame) << "shard " << k;
        EXPECT_FLOAT_EQ(shownX[k], CasterX() + static_cast<float>(k + 1)) << "shard " << k;
    }
    // Forming to the fall (0.3 s), the fall from 4.4 at 15 a second, the burst (0.6 s).
    EXPECT_NEAR(lastShardGone, 2.0 + 0.3 + 4.4 / 15.0 + 0.6, 4 * Frame);
    EXPECT_FALSE(hail.gameObject().activeSelf());
}

// One burst strikes at most maxTarget under its box, nearest first; a tagged collider without an enemy takes a
// place of the cap, an untagged enemy does not.
TEST_F(ProjectileSkillsTest, ABurstCountsTaggedCollidersTowardsItsCap) {
    Row(HailRow).delay = 3.0f;
    Row(HailRow).maxTarget = 2;
    SharpnessHail& hail = EquipFamilySkill<SharpnessHail>(HailRow);
    const float at = CasterX() + 1.0f;
    AddBareCollider(at);
    RecordingEnemy& untagged = AddEnemy(at + 0.05f, 0.0f, "Monster", "Untagged");
    RecordingEnemy& first = AddEnemy(at + 0.1f);
    RecordingEnemy& second = AddEnemy(at - 0.2f);
    RecordingEnemy& third = AddEnemy(at + 0.3f);
    ASSERT_TRUE(skills->SkillReady(0));
    StepSeconds(1.5);
    ASSERT_EQ(hail.attackCount, 1) << "one shard so far";
    EXPECT_TRUE(untagged.hits.empty());
    EXPECT_EQ(first.hits.size(), 1u);
    EXPECT_TRUE(second.hits.empty()) << "the bare collider took the second place";
    EXPECT_TRUE(third.hits.empty());
}

// A trap waits through "start", fires its six blasts from "idle" once an enemy is near, and keeps firing past
// its waiting time until "active" is over; a trap nobody comes near goes away unfired.
TEST_F(ProjectileSkillsTest, ATrapFiresItsVolleyFromIdleAndOnlyOnce) {
    Row(TrapRow).delay = 1.0f;
    FireworkTrap& trap = EquipFamilySkill<FireworkTrap>(TrapRow);
    const float trapX = CasterX() + 1.8f;
    RecordingEnemy& near = AddEnemy(trapX + 0.5f);
    RecordingEnemy& outside = AddEnemy(trapX + 2.5f);
    ASSERT_TRUE(skills->SkillReady(0));
    ASSERT_EQ(trap.trapObjectPool.size(), 1u);
    FireworkTrapObject& placed = *trap.trapObjectPool[0];
    EXPECT_FLOAT_EQ(placed.gameObject().position().x, trapX);
    StepSeconds(0.55);
    EXPECT_EQ(placed.spineAnimation->CurrentAnimationName(), "start");
    StepSeconds(0.2);
    EXPECT_EQ(placed.spineAnimation->CurrentAnimationName(), "active");
    StepSeconds(0.6);
    EXPECT_TRUE(placed.gameObject().activeSelf()) << "past its waiting time while active";
    StepSeconds(1.3);
    EXPECT_FALSE(placed.gameObject().activeSelf());
    EXPECT_EQ(near.hits.size(), 6u);
    EXPECT_TRUE(outside.hits.empty());

    Object::Destroy(near.gameObject());
    Step();
    trap.SkillReady();
    EXPECT_EQ(trap.trapObjectPool.size(), 1u) << "the stored trap is reused";
    StepSeconds(1.1);
    EXPECT_FALSE(placed.gameObject().activeSelf()) << "unseen for its waiting time";
    EXPECT_TRUE(outside.hits.empty());
}

TEST_F(ProjectileSkillsTest, TrapsStandTogetherScrollWithTheWorldAndAResetHidesThemAll) {
    Row(TrapRow).delay = 5.0f;
    FireworkTrap& trap = EquipFamilySkill<FireworkTrap>(TrapRow);
    ASSERT_TRUE(skills->SkillReady(0));
    StepSeconds(0.5);
    trap.SkillReady();
    ASSERT_EQ(trap.trapObjectPool.size(), 2u);
    const float skillX = trap.gameObject().position().x;
    const float firstX = trap.trapObjectPool[0]->gameObject().position().x;
    skills->MoveObject(6.0f);
    EXPECT_NEAR(trap.trapObjectPool[0]->gameObject().position().x, firstX - 6.0f * static_cast<float>(Frame), 1e-5);
    EXPECT_FLOAT_EQ(trap.gameObject().position().x, skillX) << "the skill's own object stays";
    skills->ResetSkillObject();
    for (const auto& pooled : trap.trapObjectPool) EXPECT_FALSE(pooled->gameObject().activeSelf());
    trap.SkillReady();
    trap.SkillReady();
    trap.SkillReady();
    EXPECT_EQ(trap.trapObjectPool.size(), 3u) << "grown only when none was free";
}

}  // namespace
