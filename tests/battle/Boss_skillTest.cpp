/*
 * Follows two short-lived battle objects through their lives: a pooled boss strike, whose collider
 * may be open only around the blow, and a combo text that rises and hides itself. The fixture
 * hands the pool the real strike template and empties its queue, so the strikes tested are built
 * from that template.
 */
#include <gtest/gtest.h>

#include "battle/Boss_skill.h"
#include "battle/ComboScoreText.h"
#include "engine/physics/BoxCollider2D.h"
#include "tests/battle/EnemyFixture.h"

namespace {
class Boss_skillTest : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        pools->boss_skill.prefab = Boss_skill::Template;
        pools->boss_skill.queue.clear();  // the start-up fill had no template yet
    }
};

TEST_F(Boss_skillTest, TheColliderOpensOnTheDamageEventAndTheStrikeReturnsItToThePool) {
    // The second pass starts with the first strike back in the queue, so a reused strike must also
    // begin with its collider shut.
    for (int use = 0; use < 2; ++use) {
        GameObject& object = pools->Get_boss_skill({1.0f, 0.0f, 0.0f});
        Boss_skill& skill = *object.GetComponent<Boss_skill>();
        BoxCollider2D& box = *skill.skill_skeleton->GetComponent<BoxCollider2D>();
        Step();
        EXPECT_FALSE(box.enabled()) << "shut until the blow lands";
        StepSeconds(0.5);
        EXPECT_TRUE(box.enabled()) << "open from the damage event";
        skill.Disable_collider();
        EXPECT_FALSE(box.enabled());
        StepSeconds(0.6);
        EXPECT_FALSE(object.activeSelf()) << "back in the pool after the strike";
        EXPECT_FALSE(skill.skill_skeleton->gameObject().activeSelf());
        EXPECT_EQ(pools->boss_skill.queue.back().Get(), &object);
    }
}

TEST_F(Boss_skillTest, AComboTextRisesForTwoSecondsThenHides) {
    GameObject& object = GameObject::Create("combo");
    ComboScoreText& text = object.AddComponent<ComboScoreText>();
    StepSeconds(1.0);
    // The rise is 100 units a second, and the expected height includes one extra frame of 1/60 s,
    // about 101.7.
    EXPECT_NEAR(object.localPosition().y, 100.0f * (1.0f + 1.0f / 60.0f), 2.0f);
    StepSeconds(1.1);
    EXPECT_FALSE(object.activeSelf());
    const float top = object.localPosition().y;
    EXPECT_NEAR(top, 200.0f, 2.0f);
    // Hiding leaves the timer run out; showing the object again must refill it, or the text would
    // not rise a second time.
    object.SetActive(true);
    EXPECT_FLOAT_EQ(text.time, ComboScoreText::RiseSeconds) << "each showing rises again";
}
}  // namespace
