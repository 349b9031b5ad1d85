#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/HitEffect.h"
#include "skills/summon/PuppyTurret.h"
#include "skills/turret/BulletObject.h"
#include "tests/support/SkillSceneFixture.h"

namespace {

// A turret whose own animation stands still, so only the bullets the test fires fly.
class TurretBulletTest : public SkillSceneFixture {
protected:
    void SetUp() override {
        SkillSceneFixture::SetUp();
        BuildSkillScene();
        BuildPools();
    }

    PuppyTurret& Turret(bool rival = false) {
        PuppyTurret& turret = MakeBoundSkill<PuppyTurret>(AddSkillRow(0, "Turret", 10, 30, 100, 0, 0), rival);
        turret.SkillReady();
        turret.spineAnimation->timeScale = 0.0f;
        return turret;
    }
    // Fires one bullet of the turret at the point.
    static BulletObject& Fire(PuppyTurret& turret, NewEnemy& aim, Vector3 at) {
        turret.targetMonster = &aim;
        turret.ShootingBullet();
        BulletObject& bullet = *turret.bulletUseList.back();
        bullet.targetPosition = at;
        return bullet;
    }
    Vector3 Muzzle(const PuppyTurret& turret) const {
        const Vector3 at = turret.gameObject().position();
        return {at.x + 0.05f, at.y + 0.12f, 0.0f};
    }
    static int ShownHitEffects() {
        int shown = 0;
        for (HitEffect* effect : Object::FindObjectsOfType<HitEffect>())
            if (effect->gameObject().activeInHierarchy()) ++shown;
        return shown;
    }
};

// A point behind the muzzle, or at its very x, ends the flight at once: the bullet is back in the queue where it
// was, and nothing is struck.
TEST_F(TurretBulletTest, APointAtOrBehindTheMuzzleEndsTheFlightAtOnce) {
    PuppyTurret& turret = Turret();
    RecordingEnemy& enemy = AddEnemy(-5.0f);
    for (const float dx : {-1.0f, 0.0f}) {
        const Vector3 muzzle = Muzzle(turret);
        BulletObject& bullet = Fire(turret, enemy, {muzzle.x + dx, 0.0f, 0.0f});
        Step();
        EXPECT_FALSE(bullet.gameObject().activeSelf()) << dx;
        EXPECT_TRUE(turret.bulletUseList.empty()) << dx;
        EXPECT_TRUE(std::isfinite(bullet.gameObject().position().y)) << dx;
    }
    EXPECT_TRUE(enemy.hits.empty());
    EXPECT_EQ(turret.MadeBullets(), 1) << "the second shot reused the first bullet";
}

// The bullet strikes only colliders on its side's target layer that it touches; else it flies on to its point.
TEST_F(TurretBulletTest, ABulletStrikesWhatItTouchesOnItsSidesLayer) {
    struct Case {
        bool rival;
        const char* layer;
        std::size_t hits;
    };
    const Case cases[] = {
        {false, "Monster", 1},
        {false, "Boss", 0},
        {true, "PvpRivalTarget", 1},
        {true, "Monster", 0},
    };
    for (const Case& c : cases) {
        PuppyTurret& turret = Turret(c.rival);
        const Vector3 muzzle = Muzzle(turret);
        RecordingEnemy& enemy = AddEnemy(muzzle.x + 2.0f, muzzle.y, c.layer);
        BulletObject& bullet = Fire(turret, enemy, enemy.gameObject().position());
        StepSeconds(1.0);
        EXPECT_EQ(enemy.hits.size(), c.hits) << c.layer;
        EXPECT_FALSE(bullet.gameObject().activeSelf()) << "back in the queue either way";
        EXPECT_EQ(turret.bulletPoolQueue.size(), 1u);
        turret.InitializeObject();
        Object::Destroy(enemy.gameObject());
        Step();
    }
}

// The bullet keeps on the straight line at both ends and peaks half way, 0.2 × distance ÷ 2.5 above it; at its
// point, having touched nothing, it shows a hit effect there.
TEST_F(TurretBulletTest, TheArcPeaksHalfWay) {
    PuppyTurret& turret = Turret();
    RecordingEnemy& far = AddEnemy(20.0f);
    const Vector3 muzzle = Muzzle(turret);
    const Vector3 target{muzzle.x + 4.0f, muzzle.y - 1.0f, 0.0f};
    BulletObject& bullet = Fire(turret, far, target);
    float peak = 0.0f;
    while (bullet.gameObject().activeSelf()) {
        Step();
        const Vector3 at = bullet.gameObject().position();
        const float line = muzzle.y + (target.y - muzzle.y) * (at.x - muzzle.x) / 4.0f;
        peak = std::max(peak, at.y - line);
    }
    EXPECT_NEAR(peak, 0.2f * 4.0f / 2.5f, 0.01f);
    bool effectAtPoint = false;
    for (HitEffect* effect : Object::FindObjectsOfType<HitEffect>()) {
        const Vector3 at = effect->gameObject().position();
        if (effect->gameObject().activeInHierarchy() && std::hypot(at.x - target.x, at.y - target.y) < 1e-4f)
            effectAtPoint = true;
    }
    EXPECT_TRUE(effectAtPoint);
    EXPECT_TRUE(far.hits.empty());
}

}  // namespace
