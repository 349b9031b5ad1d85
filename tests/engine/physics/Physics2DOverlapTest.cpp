/*
 * Places colliders around a point and asks the circle, box and point queries which ones they
 * touch. The tests pin four things: touching edges count, results run from the nearest centre
 * outwards with ties in creation order, masks and active state filter what is seen, and shapes
 * follow their object's current position. Expected lists are plain names in result order, so a
 * change in ordering fails as surely as a wrong hit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {
using Physics2DOverlapTest = PhysicsFixture;
using Names = std::vector<std::string>;

// Each query sees a row of shapes around it: those that touch its edge count, those just past it do not, and a
// box corner is measured as a corner, not as the box's bounds.
TEST_F(Physics2DOverlapTest, EachQueryShapeFindsWhatTouchesIt) {
    // One collider to place before the query runs.
    struct Shape {
        const char* name;
        bool circle;
        Vector2 at;
        Vector2 size;  // x is the radius of a circle
    };
    // The first word of query picks the call made below, whose sizes are fixed there; changing the
    // text alone does not change the query. The names in found stand in the order the query
    // returns them.
    struct Case {
        const char* query;
        std::vector<Shape> shapes;
        Names found;
    };
    // In the circle row boxAtEdge starts at 1.5 - 0.5 = 1, just on the rim, and boxPastEdge at
    // 1.01. The inside corner (-0.7, 0.7) is 0.99 away and the outside one (-0.8, -0.8) is 1.13.
    // In the box row circleByCorner is 0.4 from the corner on both axes, 0.566 in all, so its
    // radius of 0.5 misses although its bounds overlap the box. boxCornerInside comes last in its
    // row because order goes by centres, 1.70 against 1.5, not by nearest edges.
    const Case cases[] = {
        {"circle r1 at origin",
         {{"boxAtEdge", false, {1.5f, 0.0f}, {1.0f, 1.0f}},
          {"boxPastEdge", false, {1.51f, 0.0f}, {1.0f, 1.0f}},
          {"circleAtEdge", true, {0.0f, -1.5f}, {0.5f, 0.0f}},
          {"circlePastEdge", true, {0.0f, 1.6f}, {0.5f, 0.0f}},
          {"boxCornerInside", false, {-1.2f, 1.2f}, {1.0f, 1.0f}},
          {"boxCornerOutside", false, {-1.3f, -1.3f}, {1.0f, 1.0f}}},
         {"boxAtEdge", "circleAtEdge", "boxCornerInside"}},
        {"box 2x1 at origin",
         {{"circleAtEdge", true, {1.5f, 0.0f}, {0.5f, 0.0f}},
          {"circleByCorner", true, {1.4f, 0.9f}, {0.5f, 0.0f}},
          {"boxAbove", false, {0.0f, 1.0f}, {1.0f, 1.0f}},
          {"boxPastSide", false, {-1.6f, 0.0f}, {1.0f, 1.0f}}},
         {"boxAbove", "circleAtEdge"}},
        {"point at origin",
         {{"boxEdge", false, {0.5f, 0.0f}, {1.0f, 1.0f}},
          {"circleMiss", true, {0.0f, 0.6f}, {0.5f, 0.0f}},
          {"circleAround", true, {0.2f, 0.2f}, {0.5f, 0.0f}}},
         {"circleAround", "boxEdge"}},
    };
    for (const Case& c : cases) {
        // Clears the shapes of the previous row, which would otherwise be found again and clash by
        // name with this row's.
        Engine::Reset();
        for (const Shape& shape : c.shapes) {
            if (shape.circle) {
                Circle(shape.name, shape.at, shape.size.x);
            } else {
                Box(shape.name, shape.at, shape.size);
            }
        }
        const std::string query = c.query;
        Names found;
        if (query.starts_with("circle")) found = NamesOf(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 1.0f));
        if (query.starts_with("box")) found = NamesOf(Physics2D::OverlapBoxAll({0.0f, 0.0f}, {2.0f, 1.0f}));
        // The world's point query returns a single collider, so it can only confirm the first
        // expected name. The full set comes from asking each collider itself.
        if (query.starts_with("point")) {
            for (const Shape& shape : c.shapes) {
                auto* object = GameObject::Find(shape.name);
                if (object->GetComponent<Collider2D>()->OverlapPoint({0.0f, 0.0f})) found.push_back(shape.name);
            }
            EXPECT_EQ(NameOf(Physics2D::OverlapPoint({0.0f, 0.0f})), c.found.front()) << query;
            // These names were gathered in the order the shapes were placed, not by distance, so
            // both lists are sorted before they are compared.
            std::sort(found.begin(), found.end());
            Names expected = c.found;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(found, expected) << query;
            // Skips the ordered comparison below, which would fail for names that are now sorted
            // by alphabet.
            continue;
        }
        EXPECT_EQ(found, c.found) << query;
    }
}

TEST_F(Physics2DOverlapTest, ResultsComeNearestFirstAndEqualDistancesInCreationOrder) {
    // Centres lie at 2, 1, 1.5 and 1 from the origin, and the nearest are not created first, so
    // distance has to decide; nearA and nearB tie at 1 and keep creation order. From (0, 2) the
    // distances become 0, about 2.24, 2.5 and 3 for far, nearA, middle and nearB.
    Box("far", {0.0f, 2.0f}, {1.0f, 1.0f});
    Circle("nearA", {1.0f, 0.0f}, 0.2f);
    Box("middle", {-1.5f, 0.0f}, {0.5f, 0.5f});
    Box("nearB", {0.0f, -1.0f}, {0.3f, 0.3f});

    EXPECT_EQ(NamesOf(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 3.0f)), (Names{"nearA", "nearB", "middle", "far"}));
    EXPECT_EQ(NameOf(Physics2D::OverlapCircle({0.0f, 0.0f}, 3.0f)), "nearA");
    EXPECT_EQ(NamesOf(Physics2D::OverlapBoxAll({0.0f, 0.0f}, {10.0f, 5.0f})),
              (Names{"nearA", "nearB", "middle", "far"}));
    // Seen from elsewhere the order follows the new point.
    EXPECT_EQ(NamesOf(Physics2D::OverlapBoxAll({0.0f, 2.0f}, {10.0f, 7.0f})),
              (Names{"far", "nearA", "middle", "nearB"}));
}

TEST_F(Physics2DOverlapTest, LayerMasksPickTheLayersAskedFor) {
    // All four share one centre, so every distance ties and the results come in creation order:
    // asking for "Boss" before "Monster" still lists the monster first.
    Circle("monster", {0.0f, 0.0f}, 0.5f, "Monster");
    Circle("boss", {0.0f, 0.0f}, 0.5f, "Boss");
    Circle("puppy", {0.0f, 0.0f}, 0.5f, "Player");
    Circle("rival", {0.0f, 0.0f}, 0.5f, "PvpRivalTarget");

    struct Case {
        int mask;
        Names found;
    };
    // A mask of 0 selects no layer and finds nothing, as does a layer that holds no collider.
    const Case cases[] = {
        {LayerMask::GetMask("Boss", "Monster"), {"monster", "boss"}},
        {LayerMask::GetMask("Player"), {"puppy"}},
        {LayerMask::GetMask("PvpRivalTarget"), {"rival"}},
        {LayerMask::GetMask("Digging"), {}},
        {0, {}},
        {LayerMask::Everything, {"monster", "boss", "puppy", "rival"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NamesOf(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 1.0f, c.mask)), c.found) << c.mask;
        EXPECT_EQ(NamesOf(Physics2D::OverlapBoxAll({0.0f, 0.0f}, {1.0f, 1.0f}, c.mask)), c.found) << c.mask;
        // The single-result query must agree with the front of the list, or give "none" when the
        // list is empty.
        EXPECT_EQ(NameOf(Physics2D::OverlapPoint({0.0f, 0.0f}, c.mask)), c.found.empty() ? "none" : c.found[0]);
    }
}

TEST_F(Physics2DOverlapTest, InactiveDisabledAndDestroyedCollidersAreNeverFound) {
    Box("shown", {0.0f, 0.0f}, {1.0f, 1.0f});
    Box("hidden", {0.0f, 0.0f}, {1.0f, 1.0f}).gameObject().SetActive(false);
    BoxCollider2D& disabled = Box("disabled", {0.0f, 0.0f}, {1.0f, 1.0f});
    // Turns off only the collider; its object stays active.
    disabled.SetEnabled(false);
    GameObject& parent = GameObject::Create("parent");
    // The child is never switched off itself; an inactive parent is enough to hide its collider.
    parent.SetActive(false);
    GameObject& child = GameObject::Create("underHidden", &parent);
    child.layer = LayerMask::NameToLayer("Monster");
    child.AddComponent<CircleCollider2D>();
    // No frame runs between this call and the first query, so a destroyed collider must drop out
    // at once and not at the next step.
    Object::Destroy(Box("destroyed", {0.0f, 0.0f}, {1.0f, 1.0f}).gameObject());
    // A pooled object made inactive before its collider woke.
    GameObject& pooled = GameObject::Instantiate([](GameObject& object) {
        object.name = "pooled";
        // Set by hand, as this object does not come from the fixture's helpers, which put
        // colliders on "Monster" by default.
        object.layer = LayerMask::NameToLayer("Monster");
        object.AddComponent<BoxCollider2D>();
        object.SetActive(false);
    });

    EXPECT_EQ(NamesOf(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 1.0f)), (Names{"shown"}));
    EXPECT_EQ(Physics2D::RaycastAll({-5.0f, 0.0f}, {1.0f, 0.0f}).size(), 1u);

    // Each way of hiding is undone by its own switch, and the colliders return without being added
    // again. "hidden" stays inactive and "destroyed" is gone, which leaves four, all at the origin
    // and so in creation order.
    disabled.SetEnabled(true);
    parent.SetActive(true);
    pooled.SetActive(true);
    EXPECT_EQ(NamesOf(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 1.0f)),
              (Names{"shown", "disabled", "underHidden", "pooled"}));
    // Running a frame must neither lose a returned collider nor bring back a hidden one.
    Engine::Step(0.1);
    EXPECT_EQ(NamesOf(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 1.0f)).size(), 4u);
}

TEST_F(Physics2DOverlapTest, ShapesSitAtTheWorldPositionPlusOffsetAndFollowTheirObject) {
    GameObject& parent = GameObject::Create("parent");
    // The child's world x is 2 + 1 = 3, and the offset lifts the box to (3, 1). With a half size
    // of 0.1 it does not reach the object's own position at (3, 0). The z of 5 plays no part.
    parent.SetPosition({2.0f, 0.0f, 5.0f});
    GameObject& child = GameObject::Create("child", &parent);
    child.SetLocalPosition({1.0f, 0.0f, 0.0f});
    BoxCollider2D& box = child.AddComponent<BoxCollider2D>();
    box.size = {0.2f, 0.2f};
    box.offset = {0.0f, 1.0f};

    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({3.0f, 1.0f})), "child");
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({3.0f, 0.0f})), "none");

    // No frame is stepped here: the query must read the parent's new position right away, which
    // puts the box at (-2 + 1, 1).
    parent.SetPosition({-2.0f, 0.0f, 0.0f});
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({3.0f, 1.0f})), "none");
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({-1.0f, 1.0f})), "child");
}

TEST_F(Physics2DOverlapTest, TriggersAreFoundLikeAnyOtherCollider) {
    // The flag affects contacts, not queries; the small circle asked about is centred right on
    // this one's rim.
    Circle("trigger", {0.0f, 0.0f}, 0.5f).isTrigger = true;
    EXPECT_EQ(NameOf(Physics2D::OverlapCircle({0.5f, 0.0f}, 0.1f)), "trigger");
}
}  // namespace
