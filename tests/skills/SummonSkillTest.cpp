/*
 * Casts summoned skills in a test scene and steps it frame by frame, reading their public state
 * after each step. A test usually takes a table row from Row, binds a skill to it with
 * MakeBoundSkill and calls SkillReady to cast; from there only the stepping drives the march or
 * the turret. InitializeObject cuts a cast short and makes the same object ready for another. The
 * last test goes through the registry and the skill slots instead, and judges the casts by the
 * manager's tallies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "skills/summon/PuppyMarch.h"
#include "skills/summon/PuppyTurret.h"
#include "skills/turret/BulletObject.h"
#include "tests/support/SkillSceneFixture.h"

namespace {

class SummonSkillTest : public SkillSceneFixture {
protected:
    void SetUp() override {
        SkillSceneFixture::SetUp();
        BuildSkillScene();
        BuildPools();
    }
    // Passes the current list size as the row's index, so a test can ask for several rows without
    // naming one twice. Cooldown 30 and power 100 are the same for each row; the delay is set on
    // the returned reference, since AddSkillRow gets no value for it here.
    const SkillData& Row(float duration, float delay, int maxTarget) {
        SkillData& row =
            AddSkillRow(static_cast<int>(store->skillDataList.size()), "Summon", duration, 30, 100, 0, maxTarget);
        row.delay = delay;
        return row;
    }
};

// A march with delay 1 and duration 6: a strike every half second at the first two tagged enemies under its hit
// box, a sprint at 10 from 5 s on, the end at 6 s; the camera shakes every half second only while the march is
// short of x = 5, though the strikes go on.
TEST_F(SummonSkillTest, TheMarchStrikesToItsRhythmAndShakesWhileInView) {
    camera& view = BuildShakeCamera();
    // Enemies that walk under the hit box, one unit behind the march.
    const std::vector<RecordingEnemy*> crowd{&AddEnemy(0.0f, 0.0f, "Monster", "Untagged"),
                                             &AddEnemy(0.0f, 0.0f, "Default"), &AddEnemy(0.0f), &AddEnemy(0.0f),
                                             &AddEnemy(0.0f)};
    PuppyMarch& march = MakeBoundSkill<PuppyMarch>(Row(6, 1, 2));
    march.SkillReady();
    std::vector<double> strikes;
    std::vector<float> shakeXs;
    // Counting starts from the present size, so entries already in the list do not pass for shakes
    // of the march.
    std::size_t shakes = view.shakeAmountList.size();
    float speedAt4_9 = 0.0f, speedAt5_1 = 0.0f;
    double endedAt = -1.0;
    // The frame limit stops the loop if the march never ends; endedAt then stays -1 and the check
    // against 6 s fails.
    for (int frame = 1; frame <= 420 && endedAt < 0; ++frame) {
        const Vector3 at = march.gameObject().position();
        // The march moves on each step, so the crowd is put back behind it before every one. All
        // five share one point, which leaves layer, tag and query order to decide who is struck.
        for (RecordingEnemy* enemy : crowd) enemy->gameObject().SetPosition({at.x - 1.0f, at.y, 0.0f});
        const std::size_t hits = crowd[2]->hits.size();
        Step();
        const double t = frame * Frame;
        // crowd[2], the first tagged enemy on a searched layer, is the clock of the test: a frame
        // in which its hit count grows is one strike.
        if (crowd[2]->hits.size() > hits) strikes.push_back(t);
        if (view.shakeAmountList.size() > shakes) shakeXs.push_back(march.gameObject().position().x);
        shakes = view.shakeAmountList.size();
        // A window of half a frame to either side lets at most one frame match, so the speed is
        // sampled once and not overwritten later.
        if (std::abs(t - 4.9) < Frame / 2) speedAt4_9 = march.moveSpeed;
        if (std::abs(t - 5.1) < Frame / 2) speedAt5_1 = march.moveSpeed;
        if (!march.gameObject().activeSelf()) endedAt = t;
    }
    // This has to stop the test when strikes are missing, because back() below may not be called
    // on an empty vector.
    ASSERT_GE(strikes.size(), 10u);
    for (std::size_t i = 1; i < strikes.size(); ++i) EXPECT_NEAR(strikes[i] - strikes[i - 1], 0.5, 0.04) << i;
    EXPECT_GT(strikes.back(), 5.5) << "strikes go on out of view";
    // crowd[2] is left out because strikes was counted from it. crowd[3] must match that count as
    // the second tagged enemy, while crowd[4] is the third and falls to the cap.
    const std::vector<std::size_t> perEnemy{crowd[0]->hits.size(), crowd[1]->hits.size(), crowd[3]->hits.size(),
                                            crowd[4]->hits.size()};
    EXPECT_EQ(perEnemy, (std::vector<std::size_t>{0, 0, strikes.size(), 0})) << "cap 2, tagged only";
    EXPECT_FLOAT_EQ(speedAt4_9, 4.0f);
    EXPECT_FLOAT_EQ(speedAt5_1, 10.0f);
    EXPECT_NEAR(endedAt, 6.0, 0.05);
    // Without a minimum, the loop below would pass on an empty list.
    ASSERT_GE(shakeXs.size(), 3u);
    // The x was read after the step that shook the camera, so it may lie slightly past the limit.
    for (float x : shakeXs) EXPECT_LT(x, PuppyMarch::ShakeUntilX + 0.1f);
}

// The turret aims at the nearest enemy in range, tag or not; a collider without an enemy gives it no target.
TEST_F(SummonSkillTest, TheTurretAimsAtTheNearestEnemyInRange) {
    struct Case {
        std::vector<float> distances;
        bool enemyComponent;
        int target;  // position in distances, -1 none
    };
    // In the first case the nearer enemy is placed second, so taking the first one found would
    // give index 0 and fail. The last case is well within range, which leaves the missing enemy
    // component as the reason for no target.
    const Case cases[] = {
        {{4.0f, 3.0f}, true, 1},
        {{5.5f}, true, -1},
        {{2.0f}, false, -1},
    };
    for (const Case& c : cases) {
        // The row's cap of 0 does not keep the turret from aiming: the first case still expects a
        // target.
        PuppyTurret& turret = MakeBoundSkill<PuppyTurret>(Row(10, 0, 0));
        turret.SkillReady();
        const Vector3 at = turret.gameObject().position();
        std::vector<GameObject*> placed;
        for (float d : c.distances) {
            if (c.enemyComponent) {
                placed.push_back(&AddEnemy(at.x + d, at.y, "Monster", "Untagged").gameObject());
            } else {
                GameObject& rock = GameObject::Create("rock");
                rock.layer = LayerMask::NameToLayer("Monster");
                rock.SetPosition({at.x + d, at.y, 0.0f});
                rock.AddComponent<BoxCollider2D>().size = {0.1f, 0.1f};
                placed.push_back(&rock);
            }
        }
        StepSeconds(1.0);
        NewEnemy* expected =
            c.target < 0 ? nullptr : placed[static_cast<std::size_t>(c.target)]->GetComponent<NewEnemy>();
        EXPECT_EQ(turret.targetMonster.Get(), expected);
        EXPECT_EQ(turret.animname, c.target < 0 ? "idle" : "attack");
        // Turret and enemies are cleared away and a frame is run, so that the next case's turret
        // meets only the colliders placed for it.
        turret.InitializeObject();
        for (GameObject* object : placed) Object::Destroy(*object);
        Step();
    }
}

// The turret shoots its target until its time is up and then ends; a reset while bullets fly takes them all back
// into its own queue, and the next cast flies them again before it makes any new one.
TEST_F(SummonSkillTest, TheTurretReusesItsBullets) {
    PuppyTurret& turret = MakeBoundSkill<PuppyTurret>(Row(4, 0, 0));
    turret.SkillReady();
    const Vector3 at = turret.gameObject().position();
    RecordingEnemy& enemy = AddEnemy(at.x + 3.0f, at.y);
    for (int frame = 0; frame < 300 && turret.bulletUseList.empty(); ++frame) Step();
    ASSERT_FALSE(turret.bulletUseList.empty());
    // Taken before the reset, so the queue can be compared with it: an equal size means no bullet
    // was lost or queued twice.
    const int made = turret.MadeBullets();
    turret.InitializeObject();
    EXPECT_TRUE(turret.bulletUseList.empty());
    EXPECT_EQ(static_cast<int>(turret.bulletPoolQueue.size()), made);
    for (const auto& idle : turret.bulletPoolQueue) EXPECT_FALSE(idle->gameObject().activeSelf());
    turret.SkillReady();
    for (int frame = 0; frame < 300 && turret.bulletUseList.empty(); ++frame) Step();
    EXPECT_EQ(turret.MadeBullets(), made) << "the queue served the first shot of the new cast";
    // Longer than the row's duration of 4 s, so the second cast has run out whatever time its
    // first shot took.
    StepSeconds(4.5);
    EXPECT_FALSE(turret.gameObject().activeSelf()) << "ended after its duration";
    EXPECT_GE(enemy.hits.size(), 3u);
    EXPECT_LE(turret.MadeBullets(), 3) << "no more bullets than were in flight at once";
}

TEST_F(SummonSkillTest, TheWorldCarriesTheBulletsPoints) {
    PuppyTurret& turret = MakeBoundSkill<PuppyTurret>(Row(10, 0, 0));
    turret.SkillReady();
    const Vector3 at = turret.gameObject().position();
    AddEnemy(at.x + 4.0f, at.y);
    for (int frame = 0; frame < 300 && turret.bulletUseList.empty(); ++frame) Step();
    ASSERT_FALSE(turret.bulletUseList.empty());
    BulletObject& bullet = *turret.bulletUseList.front();
    // Copied before the move, because the bullet's own field changes with it.
    const float x = bullet.targetPosition.x;
    turret.MoveObject(3.0f);
    EXPECT_FLOAT_EQ(bullet.targetPosition.x, x - 3.0f * Time::deltaTime());
    EXPECT_FLOAT_EQ(turret.gameObject().position().x, at.x - 3.0f * Time::deltaTime());
}

// Rows 19 and 21 each get 3 s in a slot and must both cast and deal damage there. The problems
// list is compared at the end, so one entry from either row fails the test.
TEST_F(SummonSkillTest, TheFamilyCastsFromItsSlots) {
    for (float x : {-0.5f, 0.5f, 1.5f, 3.0f}) AddEnemy(x);
    StartRegistry();
    for (const int row : {19, 21}) {
        const SkillManager::Tally tally = CastFromSlot(row, 3.0);
        EXPECT_GE(tally.casts, 1) << "row " << row;
        EXPECT_GT(tally.damage, 0.0) << "row " << row;
    }
    EXPECT_EQ(problems, std::vector<std::string>{});
}

}  // namespace
