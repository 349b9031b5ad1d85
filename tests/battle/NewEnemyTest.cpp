/*
 * Checks how an enemy's debuffs change its stats and how a hit shakes and flashes its skeleton,
 * using a bare subclass in a world that is reset around each test. Debuffs sit in a list by name,
 * and the three stats follow from the base values and what that list holds. Time moves only
 * through Engine::Step, so expiry and the shake can be checked frame by frame.
 */
#include <gtest/gtest.h>

#include "battle/NewEnemy.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {
// The base alone, with a fixed base of 100 damage and 0.5 move speed.
class TestEnemy final : public NewEnemy {
public:
    void Recovery(float) override {}
    void Recovery(double) override {}
};

class NewEnemyTest : public testing::Test {
protected:
    void SetUp() override {
        Debug::SetConsole(false);
        Engine::Reset();
        enemy = &GameObject::Create("enemy").AddComponent<TestEnemy>();
        // Origin and current damage start equal, so an expected damage is 100 less the debuffs in
        // force.
        enemy->monsterOriginAttackDamage = enemy->monsterAttackDamage = 100;
        Engine::Step(0.1);
    }
    void TearDown() override { Engine::Reset(); }
    TestEnemy* enemy = nullptr;
};

using T = NewEnemy::DEBUFF_TYPE;
}  // namespace

TEST_F(NewEnemyTest, ReapplyingKeepsLongerTimeAndFirstValueAndStacksOnlyWhenOverlapping) {
    enemy->GetDebuff("slow", T::MOVE_SPEED, 0.2f, 3.0f, true);
    // The shorter time leaves the 3 seconds alone but the overlap raises the stack to 2. The third
    // call lengthens the time to 5 without stacking. Speed is 0.5 - 0.2 = 0.3, so the stack does
    // not multiply the value.
    enemy->GetDebuff("slow", T::MOVE_SPEED, 0.4f, 1.0f, true);
    enemy->GetDebuff("slow", T::MOVE_SPEED, 0.4f, 5.0f, false);
    ASSERT_EQ(enemy->monsterDebuffList.size(), 1u);
    const NewEnemy::Debuff& slow = enemy->monsterDebuffList[0];
    EXPECT_FLOAT_EQ(slow.time, 5.0f);
    EXPECT_FLOAT_EQ(slow.value, 0.2f);
    EXPECT_EQ(slow.stack, 2);
    EXPECT_FLOAT_EQ(enemy->monsterMoveSpeed, 0.3f);
}

TEST_F(NewEnemyTest, DebuffsOfOneTypeAddUpAndStopAtTheirFloors) {
    struct Case {
        T type;
        float a, b;
        double damage;
        float attackSpeed, moveSpeed;
    };
    const Case cases[] = {
        {T::ATTACK_DAMAGE, 30, 40, 30, 1.0f, 0.5f},     {T::ATTACK_DAMAGE, 60, 60, 1, 1.0f, 0.5f},
        {T::ATTACK_SPEED, 0.2f, 0.3f, 100, 0.5f, 0.5f}, {T::ATTACK_SPEED, 0.6f, 0.6f, 100, 0.1f, 0.5f},
        {T::MOVE_SPEED, 0.1f, 0.1f, 100, 1.0f, 0.3f},   {T::MOVE_SPEED, 0.3f, 0.3f, 100, 1.0f, 0.1f},
        {T::MOVE_SPEED, -0.2f, 0.0f, 100, 1.0f, 0.7f},  {T::MARKING, 50, 50, 100, 1.0f, 0.5f},
    };
    // Clearing the list does not itself restore the stats; the next GetDebuff has to work all
    // three out afresh. After the row that floors damage at 1, the attack speed row expects 100
    // again. A negative value speeds the enemy up: 0.5 + 0.2 = 0.7.
    for (const Case& c : cases) {
        enemy->monsterDebuffList.clear();
        enemy->GetDebuff("a", c.type, c.a, 2, false);
        enemy->GetDebuff("b", c.type, c.b, 2, false);
        EXPECT_DOUBLE_EQ(enemy->monsterAttackDamage, c.damage) << static_cast<int>(c.type) << " " << c.a;
        EXPECT_FLOAT_EQ(enemy->monsterAttackSpeed, c.attackSpeed) << static_cast<int>(c.type) << " " << c.a;
        EXPECT_FLOAT_EQ(enemy->monsterMoveSpeed, c.moveSpeed) << static_cast<int>(c.type) << " " << c.a;
    }
}

TEST_F(NewEnemyTest, DebuffsExpireInTheirFrameAndTheStatsComeBack) {
    enemy->GetDebuff("short", T::ATTACK_DAMAGE, 10, 0.2f, false);
    enemy->GetDebuff("mark", T::MARKING, 0, 0.2f, true);
    enemy->GetDebuff("long", T::ATTACK_DAMAGE, 20, 0.5f, false);
    EXPECT_DOUBLE_EQ(enemy->monsterAttackDamage, 70);
    Engine::Step(0.1);
    EXPECT_EQ(enemy->monsterDebuffList.size(), 3u);
    // "short" and "mark" are neighbours in the list and run out in this same frame, so a removal
    // that skipped the next entry would leave "mark" behind.
    Engine::Step(0.1);
    ASSERT_EQ(enemy->monsterDebuffList.size(), 1u);
    EXPECT_EQ(enemy->monsterDebuffList[0].name, "long");
    EXPECT_DOUBLE_EQ(enemy->monsterAttackDamage, 80);
    EXPECT_EQ(enemy->FindDebuff("mark"), nullptr);
    enemy->RemoveDebuff("long");
    enemy->RemoveDebuff("none");
    EXPECT_DOUBLE_EQ(enemy->monsterAttackDamage, 100);
}

TEST_F(NewEnemyTest, HitsShakeTheSkeletonAndAlwaysLeaveItAtRest) {
    GameObject& body = GameObject::Create("skeleton", &enemy->gameObject());
    // A rest height other than zero tells a return to the rest position from a return to the
    // origin.
    body.SetLocalPosition({0.0f, 0.3f, 0.0f});
    enemy->skeleton = body.AddComponent<SkeletonAnimator>();
    MeshRenderer& renderer = body.AddComponent<MeshRenderer>();
    enemy->TakeDamage(5, -1, false);
    EXPECT_EQ(renderer.AppliedColor("_Black"), enemy->flashColor);
    Engine::Step(0.02);
    // This hit lands while the first shake is still running. The rest position must not be taken
    // from the shaken one, or the body would end up displaced.
    enemy->TakeDamage(5, -1, false);
    for (int i = 0; i < 10; ++i) Engine::Step(0.02);
    EXPECT_EQ(body.localPosition(), (Vector3{0.0f, 0.3f, 0.0f}));
    EXPECT_EQ(renderer.AppliedColor("_Black"), Color::black());
    EXPECT_FALSE(enemy->shakeCoroutine.IsRunning());
}
