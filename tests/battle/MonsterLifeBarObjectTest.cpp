/*
 * Tests the life bar above a monster and the debuff icons it carries. A hit narrows the life part
 * at once, while a second part, the trail, follows frame by frame through MoveLifeBar, so the
 * tests must call that after every engine step. Debuff icons run on engine time alone, live in a
 * pool on the bar and are hidden and reused instead of removed. Apart from the test with a spawned
 * monster, everything runs on one bar built from the template.
 */
#include <vector>

#include "battle/DebuffObj.h"
#include "battle/MonsterLifeBarObject.h"
#include "tests/battle/EnemyFixture.h"

namespace {
using Type = NewEnemy::DEBUFF_TYPE;

// A bar made from its template: full width 100 with caps of 5, so a full middle part is 90 wide.
class MonsterLifeBarTest : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        bar = GameObject::Instantiate(MonsterLifeBarObject::Template).GetComponent<MonsterLifeBarObject>();
        bar->SetDefault();
    }
    float Hp() const { return bar->hpRect->rect().width; }
    // The trail lags behind Hp() after a hit and shows the life just lost.
    float Trail() const { return bar->clearSize->rect().width; }
    // One frame of the owner: the engine steps, then the owner moves its bar.
    void Frames(int frames, GameObject* target = nullptr) {
        for (int i = 0; i < frames; ++i) {
            Step();
            bar->MoveLifeBar(target, false);
        }
    }
    // Skips the hidden icons, which stay in the pool, and keeps the pool's order.
    std::vector<DebuffObj*> Shown() const {
        std::vector<DebuffObj*> shown;
        for (const ObjectRef<GameObject>& icon : bar->debuffPool) {
            if (icon && icon->activeSelf()) shown.push_back(icon->GetComponent<DebuffObj>());
        }
        return shown;
    }

    MonsterLifeBarObject* bar = nullptr;
};
// Uses the same setup under a second name, so the icon tests form a suite of their own.
class DebuffObjTest : public MonsterLifeBarTest {};
}  // namespace

TEST_F(MonsterLifeBarTest, GuageSetsTheMiddleWidthAndHidesAWaveMonsterAtFullLife) {
    struct Case {
        float guage;
        bool isBoss;
        bool shown;
        float width;
    };
    // The width is 90 times the guage: 0.25 gives 22.5. Values below zero are cut to an empty bar,
    // and at full life only the boss's bar stays visible.
    const Case cases[] = {
        {1.0f, false, false, 90.0f},  // width untouched from the full bar
        {1.0f, true, true, 90.0f},   {0.5f, false, true, 45.0f}, {0.25f, true, true, 22.5f},
        {0.0f, false, true, 0.0f},   {-0.3f, false, true, 0.0f}, {-2.0f, true, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "guage " << c.guage << " boss " << c.isBoss);
        // Each case starts from the full width and from the opposite visibility, so the call
        // itself has to switch the bar on or off.
        bar->hpRect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 90.0f);
        bar->gameObject().SetActive(!c.shown);
        bar->SetLifeGuage(c.guage, c.isBoss);
        EXPECT_EQ(bar->gameObject().activeSelf(), c.shown);
        EXPECT_FLOAT_EQ(Hp(), c.width);
        EXPECT_FLOAT_EQ(bar->hpRect->rect().height, 10.0f);
    }
}

TEST_F(MonsterLifeBarTest, FollowsAWaveMonsterButABossBarStaysPut) {
    GameObject& monster = GameObject::Create("monster");
    monster.SetPosition({1.5f, -2.0f, 0.0f});
    bar->MoveLifeBar(&monster, false);
    EXPECT_FLOAT_EQ(bar->gameObject().position().x, 1.5f);
    // The bar hangs 0.7 above the monster's position.
    EXPECT_FLOAT_EQ(bar->gameObject().position().y, -2.0f + 0.7f);

    bar->gameObject().SetPosition({4.0f, 4.0f, 0.0f});
    bar->MoveLifeBar(&monster, true);
    EXPECT_FLOAT_EQ(bar->gameObject().position().x, 4.0f);
    EXPECT_FLOAT_EQ(bar->gameObject().position().y, 4.0f);
    // Without a target the bar stays where it is, even when it is not a boss's.
    bar->MoveLifeBar(nullptr, false);
    EXPECT_FLOAT_EQ(bar->gameObject().position().y, 4.0f);
}

TEST_F(MonsterLifeBarTest, TrailDrainsAfterAHitJumpsOnAHealAndRefillsOnReset) {
    // 0.4 of 90 is 36, the width the trail has to drain to.
    bar->SetLifeGuage(0.4f, false);
    EXPECT_FLOAT_EQ(Trail(), 90.0f) << "the trail keeps the old width at the hit";
    Frames(1);
    // A frame closes 3 * Frame of the gap that is left. The gap shrinks by a share of itself and
    // so never changes sign, which is why the trail comes close to 36 but not below it.
    EXPECT_NEAR(Trail(), 90.0f + (36.0f - 90.0f) * 3.0f * static_cast<float>(Frame), 1e-3);
    EXPECT_FLOAT_EQ(bar->moveSpeed, 3.0f);
    Frames(180);
    EXPECT_NEAR(Trail(), 36.0f, 0.1f);
    EXPECT_GE(Trail(), 36.0f) << "it approaches, never overshoots";

    bar->SetLifeGuage(0.8f, false);
    Frames(1);
    EXPECT_FLOAT_EQ(Trail(), 72.0f) << "a heal widens the trail at once";

    // This hit leaves the trail far wider than the life part, and SetDefault has to bring it back
    // to full without any frames in between.
    bar->SetLifeGuage(0.1f, false);
    bar->SetDefault();
    EXPECT_FLOAT_EQ(Trail(), 90.0f);
    EXPECT_FLOAT_EQ(bar->clearSize->rect().height, bar->hpRect->rect().height);
}

TEST_F(MonsterLifeBarTest, HoldTimeDelaysTheTrailOnlyOnce) {
    bar->moveClearTime = 0.5f;
    bar->SetLifeGuage(0.5f, false);
    // 29 frames stay just inside the half second of hold and the three after them pass its end.
    // Until then moveSpeed stays 0.
    Frames(29);
    EXPECT_FLOAT_EQ(Trail(), 90.0f) << "held during the hold time";
    EXPECT_FLOAT_EQ(bar->moveSpeed, 0.0f);
    Frames(3);
    EXPECT_LT(Trail(), 90.0f);
    // The hold time is used up, not reloaded, so the next hit finds none.
    EXPECT_FLOAT_EQ(bar->moveClearTime, 0.0f);

    // Long enough for the trail to settle at 45. A width below that after one more frame can then
    // only come from the new hit.
    Frames(240);
    bar->SetLifeGuage(0.2f, false);
    Frames(1);
    EXPECT_LT(Trail(), 45.0f) << "a later hit drains at once";
}

TEST_F(MonsterLifeBarTest, AHurtWaveMonsterCarriesItsBarAboveItsHead) {
    Monster& monster = Spawn({2.0f, 0.0f, 0.0f});
    Step();
    // From here on the checks use the monster's own bar, not the one made by the fixture.
    ASSERT_NE(monster.lifeBarObject, nullptr);
    EXPECT_FALSE(monster.lifeBarObject->gameObject().activeSelf()) << "no bar until first hurt";
    monster.TakeDamage(1.0, -1, false);
    Step(2);
    GameObject& lifeBar = monster.lifeBarObject->gameObject();
    EXPECT_TRUE(lifeBar.activeSelf());
    EXPECT_FLOAT_EQ(lifeBar.position().x, monster.gameObject().position().x);
    EXPECT_NEAR(lifeBar.position().y, monster.gameObject().position().y + 0.7f, 1e-4);
    // Even one point of damage must leave the life part narrower than its full width.
    EXPECT_LT(monster.lifeBarObject->hpRect->rect().width, monster.lifeBarObject->midSizeWidth());
}

TEST_F(DebuffObjTest, IconShowsTheTypeAndDrainsThenHidesButStaysInThePool) {
    struct Case {
        Type type;
        const char* sprite;
    };
    const Case cases[] = {{Type::ATTACK_DAMAGE, "debuff_attack_damage"},
                          {Type::ATTACK_SPEED, "debuff_attack_speed"},
                          {Type::MOVE_SPEED, "debuff_move_speed"}};
    // All three types run on the same bar, one after the other, so the pool keeping a single icon
    // proves that an expired one is taken again for another type.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        bar->SetDebuffPrefab(c.type, 2.0f);
        std::vector<DebuffObj*> shown = Shown();
        ASSERT_EQ(shown.size(), 1u);
        DebuffObj& icon = *shown[0];
        EXPECT_EQ(icon.Type(), c.type);
        EXPECT_EQ(icon.debuffImage->sprite, c.sprite);
        EXPECT_FLOAT_EQ(icon.activeImage->fillAmount(), 1.0f);
        EXPECT_FLOAT_EQ(icon.GetTime(), 2.0f);

        StepSeconds(1.0);
        // One of two seconds is gone, so half of the fill is left.
        EXPECT_NEAR(icon.time, 1.0f, 1e-3);
        EXPECT_NEAR(icon.activeImage->fillAmount(), 0.5f, 1e-3);
        // Now 2.05 seconds have passed. The icon can still be read because hiding does not destroy
        // it, and its fill must not have gone below empty.
        StepSeconds(1.05);
        EXPECT_TRUE(Shown().empty()) << "expired icons hide";
        EXPECT_GE(icon.activeImage->fillAmount(), 0.0f);
        EXPECT_EQ(bar->debuffPool.size(), 1u) << "the hidden icon is reused";
    }
}

TEST_F(DebuffObjTest, ReapplyingATypeRestartsItsIconFromItsOwnDuration) {
    // The new duration is shorter than, equal to or longer than the first one, and the icon goes
    // back to 2.0 seconds in all three cases.
    for (const float newTime : {0.5f, 2.0f, 9.0f}) {
        SCOPED_TRACE(newTime);
        bar->ResetAllDebuffs();
        bar->SetDebuffPrefab(Type::ATTACK_SPEED, 2.0f);
        StepSeconds(1.5);
        bar->SetDebuffPrefab(Type::ATTACK_SPEED, newTime);
        std::vector<DebuffObj*> shown = Shown();
        ASSERT_EQ(shown.size(), 1u) << "one icon per type";
        EXPECT_FLOAT_EQ(shown[0]->time, 2.0f);
        EXPECT_FLOAT_EQ(shown[0]->GetTime(), 2.0f);
        // That is 3.4 seconds after the first call: past the first end at 2.0 and short of the
        // restarted end at 3.5.
        StepSeconds(1.9);
        EXPECT_EQ(Shown().size(), 1u) << "the restart keeps it up past its first end";
    }
}

TEST_F(DebuffObjTest, EachTypeGetsItsOwnIconAndMarkingShowsNone) {
    // Marking shows nothing but still puts a hidden icon into the pool, which the pool size below
    // relies on.
    bar->SetDebuffPrefab(Type::MARKING, 3.0f);
    EXPECT_TRUE(Shown().empty());

    bar->SetDebuffPrefab(Type::ATTACK_DAMAGE, 3.0f);
    bar->SetDebuffPrefab(Type::MOVE_SPEED, 3.0f);
    bar->SetDebuffPrefab(Type::ATTACK_SPEED, 3.0f);
    std::vector<DebuffObj*> shown = Shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(bar->debuffPool.size(), 3u) << "the hidden marking icon was reused, then a third one made";
    // All three pairs are compared, since two checks alone would miss the first and last icon
    // being equal.
    EXPECT_NE(shown[0]->Type(), shown[1]->Type());
    EXPECT_NE(shown[1]->Type(), shown[2]->Type());
    EXPECT_NE(shown[0]->Type(), shown[2]->Type());
    for (DebuffObj* icon : shown) {
        EXPECT_EQ(icon->gameObject().parent(), &bar->debuffPanelParent->gameObject());
    }

    bar->ResetAllDebuffs();
    EXPECT_TRUE(Shown().empty());
    bar->SetDebuffPrefab(Type::MOVE_SPEED, 1.0f);
    EXPECT_EQ(Shown().size(), 1u);
    // ResetAllDebuffs hides the icons but keeps them, so the new debuff takes one of the three.
    EXPECT_EQ(bar->debuffPool.size(), 3u);
}
