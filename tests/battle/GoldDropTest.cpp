/*
 * Drives coins frame by frame against a fixed goal and checks how they fly, when they end and what
 * they leave behind. Pooled coins from Get_gold fly to the gold icon, switch themselves off and go
 * back to the queue, keeping their smoothing velocity. Burst sprites belong to a parent that
 * activates a chosen number of them and destroys itself, and the sprites, unlike the pooled coins,
 * change speed with their distance to the goal.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/GoldDrop.h"
#include "battle/Save_gold_particle_Prefab.h"
#include "tests/battle/EnemyFixture.h"

namespace {
class Gold_pieceTest : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        // The icon's z of 7 differs from the coins' z of 0, so a coin that followed the icon in
        // depth would show up in the z check.
        PlaceGoldIcon({4.0f, 3.0f, 7.0f});
    }
    int queued() const { return static_cast<int>(pools->gold.queue.size()); }
};

TEST_F(Gold_pieceTest, FliesToTheIconAndReturnsToItsPoolOnArrival) {
    struct Case {
        Vector3 from;
        int maxFrames;
    };
    const Case cases[] = {{{4.05f, 3.0f, 0.0f}, 1}, {{-2.0f, -1.0f, 0.0f}, 90}};
    for (const Case& c : cases) {
        // Counted before the coin is taken, so the same count at the end means that the coin came
        // back.
        const int before = queued();
        GameObject& coin = pools->Get_gold(c.from);
        Gold_piece& piece = *coin.GetComponent<Gold_piece>();
        // A coin keeps the velocity of its last flight, so it is cleared to give each case the
        // same start.
        piece.velocity = {};
        int frames = 0;
        // Infinity lets the first frame pass the comparison, whatever distance the coin starts at.
        float lastDistance = INFINITY;
        while (coin.activeSelf() && frames < c.maxFrames) {
            Step();
            ++frames;
            const Vector3 at = coin.position();
            const float distance = std::hypot(at.x - 4.0f, at.y - 3.0f);
            EXPECT_LE(distance, lastDistance) << "the damped step never overshoots back out";
            EXPECT_FLOAT_EQ(at.z, 0.0f);
            lastDistance = distance;
        }
        EXPECT_FALSE(coin.activeSelf()) << "arrived within " << c.maxFrames << " frames";
        EXPECT_EQ(queued(), before) << "back in the queue";
    }
}

TEST_F(Gold_pieceTest, TheSmoothingVelocityCarriesOverToTheNextFlight) {
    GameObject& coin = pools->Get_gold({-2.0f, 3.0f, 0.0f});
    while (coin.activeSelf()) Step();
    const Vector2 kept = coin.GetComponent<Gold_piece>()->velocity;
    EXPECT_GT(kept.x, 0.0f) << "still moving right when it arrived";
    // The queue is first in, first out: take until the same coin comes out again.
    GameObject* taken = nullptr;
    // No frames run between the takes, so coins already taken stay out of the queue. The limit of
    // 64 turns a coin that never comes back into a failed assertion instead of an endless loop.
    for (int i = 0; i < 64 && taken != &coin; ++i) taken = &pools->Get_gold({0.0f, 0.0f, 0.0f});
    ASSERT_EQ(taken, &coin);
    EXPECT_FLOAT_EQ(coin.GetComponent<Gold_piece>()->velocity.x, kept.x);
    EXPECT_FLOAT_EQ(coin.GetComponent<Gold_piece>()->velocity.y, kept.y);
}

// A burst of coin sprites: the first obj_count children (all for 0) fly, speed 3 far away and 8 near, and the
// burst is gone six seconds after it starts.
TEST_F(Gold_pieceTest, ABurstUsesItsFirstCountedSpritesAndDestroysItselfAfterSixSeconds) {
    struct Case {
        int objCount, shown;
    };
    // A count of 0 shows all four sprites, 3 shows the first three and a negative count shows
    // none.
    const Case cases[] = {{0, 4}, {3, 3}, {-1, 0}};
    for (const Case& c : cases) {
        GameObject& goal = GameObject::Create("goal");
        goal.SetPosition({20.0f, 0.0f, 1.0f});
        GameObject& burstObject = GameObject::Create("burst");
        // The burst stays inactive until its sprites, target and count are filled in, so that
        // whatever runs on activation finds them set.
        burstObject.SetActive(false);
        Save_gold_particle_Prefab& burst = burstObject.AddComponent<Save_gold_particle_Prefab>();
        for (int i = 0; i < 4; ++i) {
            GameObject& child = GameObject::Create("coin", &burstObject);
            child.SetActive(false);
            burst.list_save_gold_sprite.emplace_back(&child.AddComponent<Save_gold_particle>());
        }
        burst.list_save_gold_particle_sprite = {"coin_a", "coin_b"};
        burst.type = 1;
        burst.target = &goal;
        burst.obj_count = c.objCount;
        // The reference turns false once the object is destroyed, where a plain pointer would
        // dangle.
        ObjectRef<GameObject> alive = &burstObject;
        burstObject.SetActive(true);
        Step();
        // Tracks the time since activation, because only the cases with visible sprites step the
        // extra half second. The checks then fall at 5.9 and 6.1 seconds in every case.
        double elapsed = Frame;
        int shown = 0;
        for (auto& coin : burst.list_save_gold_sprite) shown += coin->gameObject().activeSelf();
        EXPECT_EQ(shown, c.shown) << "count " << c.objCount;
        if (c.shown > 0) {
            Save_gold_particle& first = *burst.list_save_gold_sprite[0];
            EXPECT_EQ(first.sprite, "coin_b");
            StepSeconds(0.5);
            elapsed += 0.5;
            ASSERT_TRUE(first.init) << "spread over 21 short waits";
            EXPECT_FLOAT_EQ(first.movingSpeed, Save_gold_particle::MinSpeed) << "far from the goal";
        }
        StepSeconds(5.9 - elapsed);
        EXPECT_TRUE(alive) << "not before six seconds";
        StepSeconds(0.2);
        EXPECT_FALSE(alive);
        goal.SetActive(false);
    }
}

TEST_F(Gold_pieceTest, ABurstSpriteSpeedsUpToEightNearItsTarget) {
    GameObject& goal = GameObject::Create("goal");
    goal.SetPosition({2.0f, 0.0f, 0.0f});
    GameObject& object = GameObject::Create("coin");
    Save_gold_particle& coin = object.AddComponent<Save_gold_particle>();
    coin.target = &goal;
    StepSeconds(0.5);
    ASSERT_TRUE(coin.init);
    // The sprite may have moved since its wait ended, so it is put back exactly 2 units from the
    // goal.
    object.SetPosition({0.0f, 0.0f, 0.0f});
    float fastest = 0.0f;
    // The loop has no frame limit: it ends only when the sprite switches itself off on arrival.
    // The peak speed is kept along the way.
    while (object.activeSelf()) {
        Step();
        fastest = std::max(fastest, coin.movingSpeed);
    }
    EXPECT_FLOAT_EQ(fastest, Save_gold_particle::MaxSpeed);
    EXPECT_NEAR(object.position().x, 2.0f, Save_gold_particle::ArriveDistance);
}
}  // namespace
