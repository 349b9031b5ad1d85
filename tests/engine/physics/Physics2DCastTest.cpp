/*
 * Casts rays and boxes through small worlds of named colliders and compares the collider hit, the
 * distance travelled and the touch point with values worked out by hand. The fixture's Box and
 * Circle place the shapes, and NameOf turns a miss into "none", so hits and misses share one
 * comparison. Later tests add layer masks, ordering of several hits and casts that do not move.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {
using Physics2DCastTest = PhysicsFixture;

// Tolerance for distances and points that go through roots or inexact decimals; values that must
// come out exactly are compared with EXPECT_EQ instead.
constexpr float Near = 1e-4f;

TEST_F(Physics2DCastTest, RaycastReportsTheFirstTouchWithItsDistanceAndPoint) {
    Box("box", {0.0f, 0.0f}, {2.0f, 2.0f});
    Circle("circle", {10.0f, 0.0f}, 1.0f);
    struct Case {
        const char* what;
        Vector2 origin;
        Vector2 direction;
        float distance;
        const char* hit;
        float along;
        Vector2 point;
    };
    // The slanted ray from (7, -3) runs through the circle's centre at (10, 0), 3 * sqrt(2) away,
    // and touches one radius earlier, at about 3.243.
    const float diagonal = 3.0f * std::sqrt(2.0f) - 1.0f;
    // One unit along the diagonal is sqrt(0.5), about 0.707, on each axis, so the touch point is
    // about (9.293, -0.707).
    const float rim = std::sqrt(0.5f);
    const Case cases[] = {
        {"box face", {-5.0f, 0.0f}, {1.0f, 0.0f}, 100.0f, "box", 4.0f, {-1.0f, 0.0f}},
        {"direction of any length", {-5.0f, 0.0f}, {7.0f, 0.0f}, 100.0f, "box", 4.0f, {-1.0f, 0.0f}},
        {"box edge grazed", {-5.0f, 1.0f}, {1.0f, 0.0f}, 100.0f, "box", 4.0f, {-1.0f, 1.0f}},
        {"beside the box", {-5.0f, 1.01f}, {1.0f, 0.0f}, 100.0f, "none", 0.0f, {}},
        {"exactly long enough", {-5.0f, 0.0f}, {1.0f, 0.0f}, 4.0f, "box", 4.0f, {-1.0f, 0.0f}},
        {"too short", {-5.0f, 0.0f}, {1.0f, 0.0f}, 3.9f, "none", 0.0f, {}},
        {"pointing away", {-5.0f, 0.0f}, {-1.0f, 0.0f}, 100.0f, "none", 0.0f, {}},
        {"from inside", {0.5f, 0.5f}, {1.0f, 0.0f}, 100.0f, "box", 0.0f, {0.5f, 0.5f}},
        {"circle from below", {10.0f, -5.0f}, {0.0f, 1.0f}, 100.0f, "circle", 4.0f, {10.0f, -1.0f}},
        {"circle on a slant", {7.0f, -3.0f}, {1.0f, 1.0f}, 100.0f, "circle", diagonal, {10.0f - rim, -rim}},
        {"past both", {-5.0f, 5.0f}, {1.0f, 0.0f}, 100.0f, "none", 0.0f, {}},
    };
    for (const Case& c : cases) {
        const RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance);
        EXPECT_EQ(NameOf(hit.collider), c.hit) << c.what;
        EXPECT_EQ(static_cast<bool>(hit), std::string(c.hit) != "none") << c.what;
        // A miss was already checked by the two lines above, and the table's distance and point
        // for it are only fillers.
        if (!hit) continue;
        EXPECT_NEAR(hit.distance, c.along, Near) << c.what;
        EXPECT_NEAR(hit.point.x, c.point.x, Near) << c.what;
        EXPECT_NEAR(hit.point.y, c.point.y, Near) << c.what;
    }
}

// The tap check: a ray of no direction returns what lies under the point, on the layers asked for.
TEST_F(Physics2DCastTest, RayWithoutDirectionFindsWhatLiesUnderThePoint) {
    Circle("puppy", {1.0f, 1.0f}, 0.5f, "Player");
    Box("monster", {1.0f, 1.0f}, {1.0f, 1.0f}, "Monster");
    const int player = LayerMask::GetMask("Player");

    const RaycastHit2D under = Physics2D::Raycast({1.0f, 1.2f}, {0.0f, 0.0f}, 15.0f, player);
    EXPECT_EQ(NameOf(under.collider), "puppy");
    EXPECT_EQ(under.distance, 0.0f);
    EXPECT_EQ(under.point, (Vector2{1.0f, 1.2f}));
    // This point is 0.45 off the centre on both axes, about 0.636 away: outside the circle's 0.5
    // radius but inside the monster box, whose half size is 0.5. The same point without the mask
    // therefore finds the monster.
    EXPECT_FALSE(Physics2D::Raycast({1.45f, 1.45f}, {0.0f, 0.0f}, 15.0f, player));
    EXPECT_EQ(NameOf(Physics2D::Raycast({1.45f, 1.45f}, {0.0f, 0.0f}).collider), "monster");
    EXPECT_FALSE(Physics2D::Raycast({3.0f, 3.0f}, {0.0f, 0.0f}));
}

TEST_F(Physics2DCastTest, RaycastAllListsEveryHitNearestFirstWithinTheDistance) {
    // The farthest box is created first, so a list in creation order would fail. nearA and nearB
    // are both touched at 2 - 0.5 = 1.5, and that tie keeps creation order.
    Box("far", {6.0f, 0.0f}, {1.0f, 1.0f});
    Box("nearA", {2.0f, 0.0f}, {1.0f, 1.0f});
    Circle("nearB", {2.0f, 0.0f}, 0.5f);
    Circle("middle", {4.0f, 0.0f}, 0.5f);
    Circle("off", {4.0f, 3.0f}, 0.5f);

    std::vector<std::string> names;
    std::vector<float> distances;
    for (const RaycastHit2D& hit : Physics2D::RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f}, 6.0f)) {
        names.push_back(NameOf(hit.collider));
        distances.push_back(hit.distance);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"nearA", "nearB", "middle", "far"}));
    // Exact comparison works because each of these distances has an exact float value.
    EXPECT_EQ(distances, (std::vector<float>{1.5f, 1.5f, 3.5f, 5.5f}));
    // The far box begins at 5.5, past a length of 5, so three hits are left.
    EXPECT_EQ(Physics2D::RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f}, 5.0f).size(), 3u);
    EXPECT_TRUE(Physics2D::RaycastAll({0.0f, 0.0f}, {-1.0f, 0.0f}).empty());
}

// The monster's melee probe: a 0.2 by 0.85 box from (x, y + 0.24) towards -x over attackDistance, on "Player".
TEST_F(Physics2DCastTest, BoxCastFindsTheFirstColliderTheMovingBoxTouches) {
    Box("puppy", {-0.5f, 0.0f}, {0.4f, 0.8f}, "Player");
    Box("otherMonster", {-0.15f, 0.0f}, {0.05f, 0.8f}, "Monster");
    // The probe's left side starts at -0.1 and the puppy's right side is at -0.3, so the box
    // travels 0.2. The centroid is then the moved box's centre, while the point lies on the
    // puppy's side.
    const Vector2 probe{0.0f, 0.24f};
    const Vector2 size{0.2f, 0.85f};
    const int player = LayerMask::GetMask("Player");

    const RaycastHit2D reach = Physics2D::BoxCast(probe, size, {-1.0f, 0.0f}, 0.3f, player);
    EXPECT_EQ(NameOf(reach.collider), "puppy");
    EXPECT_NEAR(reach.distance, 0.2f, Near);
    EXPECT_NEAR(reach.centroid.x, -0.2f, Near);
    EXPECT_NEAR(reach.centroid.y, 0.24f, Near);
    EXPECT_NEAR(reach.point.x, -0.3f, Near);
    // A reach of 0.12 falls short of the 0.2 gap. It does cover the other monster, 0.025 away,
    // which the mask keeps out; the last cast has no mask and meets that one first.
    EXPECT_FALSE(Physics2D::BoxCast(probe, size, {-1.0f, 0.0f}, 0.12f, player));
    EXPECT_FALSE(Physics2D::BoxCast(probe, size, {1.0f, 0.0f}, 0.3f, player));
    EXPECT_EQ(NameOf(Physics2D::BoxCast(probe, size, {-1.0f, 0.0f}, 0.3f).collider), "otherMonster");
}

TEST_F(Physics2DCastTest, BoxCastAgainstACircleMeetsItAtTheBoxCorner) {
    Circle("grazed", {3.0f, 0.9f}, 0.5f);
    // The box's lower side runs along y = -0.5, 0.61 from this centre and so beyond the radius of
    // 0.5.
    Circle("missed", {3.0f, -1.11f}, 0.5f);
    // The corner at (x + 0.5, 0.5) meets the circle where it is 0.3 short of the circle's centre line.
    const RaycastHit2D hit = Physics2D::BoxCast({0.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, 10.0f);
    EXPECT_EQ(NameOf(hit.collider), "grazed");
    // The corner is 0.4 below the circle's centre, and sqrt(0.25 - 0.16) = 0.3 puts the touch at x
    // = 2.7. The corner started at 0.5, so the travel is 2.2 and a cast of 2.1 misses.
    EXPECT_NEAR(hit.distance, 2.2f, Near);
    EXPECT_NEAR(hit.point.x, 2.7f, Near);
    EXPECT_NEAR(hit.point.y, 0.5f, Near);
    EXPECT_EQ(Physics2D::BoxCast({0.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, 2.1f).collider, nullptr);
}

TEST_F(Physics2DCastTest, BoxCastThatStartsTouchingOrDoesNotMoveHitsAtDistanceZero) {
    Box("item", {0.2f, -0.9f}, {0.3f, 0.3f}, "Digging");
    const int digging = LayerMask::GetMask("Digging");

    const RaycastHit2D dig = Physics2D::BoxCast({0.0f, 0.0f}, {0.6f, 0.6f}, {0.0f, -1.0f}, 1.0f, digging);
    EXPECT_EQ(NameOf(dig.collider), "item");
    // The probe's bottom starts at -0.3 and the item's top is at -0.75, which leaves 0.45 to fall.
    EXPECT_NEAR(dig.distance, 0.45f, Near);
    EXPECT_NEAR(dig.point.x, 0.2f, Near);
    EXPECT_NEAR(dig.point.y, -0.75f, Near);

    // Here the probe's bottom starts at -0.8, already 0.05 into the item, so the distance is
    // exactly 0.
    const RaycastHit2D touching = Physics2D::BoxCast({0.2f, -0.5f}, {0.6f, 0.6f}, {0.0f, -1.0f}, 1.0f, digging);
    EXPECT_EQ(NameOf(touching.collider), "item");
    EXPECT_EQ(touching.distance, 0.0f);
    // With a zero direction the length of 1 does not count and the cast only tests the starting
    // box: it hits here, but from the origin it stops 0.45 short of the item.
    EXPECT_TRUE(Physics2D::BoxCast({0.2f, -0.5f}, {0.6f, 0.6f}, {0.0f, 0.0f}, 1.0f, digging));
    EXPECT_FALSE(Physics2D::BoxCast({0.0f, 0.0f}, {0.6f, 0.6f}, {0.0f, 0.0f}, 1.0f, digging));
}
}  // namespace
