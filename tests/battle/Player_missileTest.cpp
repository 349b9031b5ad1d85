#include <gtest/gtest.h>

#include <string>

#include "battle/HitEffect.h"
#include "battle/Player_missile.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "tests/battle/PartyFixture.h"

namespace {
class Player_missileTest : public PartyFixture {
protected:
    Player_missile& Missile() {
        GameObject& object = GameObject::Create("missile");
        object.SetActive(false);
        object.AddComponent<SkeletonAnimator>().SetSkeletonData("player_missile");
        CircleCollider2D& trigger = object.AddComponent<CircleCollider2D>();
        trigger.isTrigger = true;
        trigger.radius = 0.1f;
        return object.AddComponent<Player_missile>();
    }
    // The main puppy stands at the origin; the missile leaves from it toward (2.5, 0).
    Player_missile& Fire(bool bonus) {
        Player_missile& missile = Missile();
        missile.unitSlotIndex = 0;
        missile.isBonus = bonus;
        missile.targetPosition = {2.5f, 0.0f, 0.0f};
        missile.gameObject().SetPosition({0.0f, 0.2f, 0.0f});
        missile.gameObject().SetActive(true);
        return missile;
    }
};
}  // namespace

TEST_F(Player_missileTest, NormalMissilesArcAndBonusMissilesFlyStraightAboveTheLine) {
    BuildParty({0.0f, 0.0f, 0.0f});
    Step();
    struct Case {
        bool bonus;
        int frames;
        float x;
        // At the middle of the way: 0.6 × (2.5 / 2.5) × 1.25 × -1.25 / (-0.25 × 6.25) = 0.6; a bonus 0.4 flat.
        float y;
    };
    // 5 and 4 units a second.
    for (const Case c : {Case{false, 15, 1.25f, 0.6f}, Case{true, 18, 1.2f, 0.4f}}) {
        Player_missile& missile = Fire(c.bonus);
        Step(c.frames);
        EXPECT_NEAR(missile.gameObject().position().x, c.x, 1e-3f);
        EXPECT_NEAR(missile.gameObject().position().y, c.y, 1e-3f);
        Step(c.frames + 2);
        EXPECT_FALSE(missile.gameObject().activeSelf()) << "the flight ends at the target point";
    }
}

TEST_F(Player_missileTest, OnlyTheFirstMonsterTouchedIsHitAndOthersArePassedThrough) {
    store->puppyInfoList = {NewPuppyInfo(10, 1)};
    Data::pbData.userPuppyInfoList = {{10, 1, 0, 0, 0, {0, 0, 0}}};
    struct Case {
        const char* firstTag;
        bool effectFree;
        int hits;
        bool flying;
    };
    const Case cases[] = {
        {"Monster", true, 1, false},   // two monsters in the same frame: one hit, and home with its effect
        {"Monster", false, 1, true},   // no hit effect to be had: it flies on without hitting again
        {"Untagged", true, 1, false},  // not a monster: passed through, the monster behind is hit
    };
    for (const Case& c : cases) {
        Rebuild(3);
        Player& fresh = BuildParty({0.0f, 0.0f, 0.0f});
        fresh.InitializeSkeletonData();
        fresh.PlayerInit();
        // The hit-effect pool makes an effect whenever none waits; only a scene without pools has none.
        if (!c.effectFree) Object::Destroy(pools->gameObject());
        Step();
        std::vector<TargetDummy::Hit> hits;
        Dummy({1.0f, 0.45f, 0.0f}, hits, c.firstTag);
        Dummy({1.0f, 0.45f, 0.0f}, hits);
        Player_missile& missile = Fire(false);
        if (std::string(c.firstTag) == "Untagged") Dummy({1.6f, 0.55f, 0.0f}, hits).name = "behind";
        Step(20);
        EXPECT_EQ(static_cast<int>(hits.size()), c.hits) << c.firstTag;
        for (const TargetDummy::Hit& hit : hits) EXPECT_EQ(hit.target->tag, "Monster");
        EXPECT_EQ(missile.gameObject().activeSelf(), c.flying) << c.firstTag;
    }
}
