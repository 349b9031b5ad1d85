/*
 * Checks which objects lie under a screen point and in what order, front to back. The fixture
 * stacks overlapping images on two canvases; each test changes the stack and compares the names
 * from HitNames with the expected list. Canvas order is decided first, then the order in the
 * hierarchy. Objects are made in a fixed order, which the expected lists depend on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {
using Names = std::vector<std::string>;

// Keeps the order of RaycastAll, front to back, so comparing two lists checks the drawing order as
// well as the hits.
Names HitNames(Vector2 point) {
    Names names;
    for (const GameObject* hit : EventSystem::RaycastAll(point)) names.push_back(hit->name);
    return names;
}

// Two canvases over one point (500, 500): the low one holds Back, Front and Front's child Badge; the high one holds
// a Bar across the screen that misses the point and a Cover that hits it.
class EventSystemTest : public UiFixture {
public:
    // The members are public because the lambdas in the case table get the fixture as an argument
    // and change it from outside the class. Badge is placed relative to Front, so it covers 450 to
    // 550 on both axes.
    void SetUp() override {
        UiFixture::SetUp();
        low = &MakeCanvas("Low", 0);
        back = &MakeImage("Back", *low, 0, 0, 1080, 1920);
        front = &MakeImage("Front", *low, 400, 400, 200, 200);
        badge = &MakeImage("Badge", *front, 50, 50, 100, 100);
        high = &MakeCanvas("High", 10);
        MakeImage("Bar", *high, 0, 1800, 1080, 120);
        cover = &MakeImage("Cover", *high, 300, 300, 400, 400);
    }

    GameObject* low = nullptr;
    GameObject* back = nullptr;
    GameObject* front = nullptr;
    GameObject* badge = nullptr;
    GameObject* high = nullptr;
    GameObject* cover = nullptr;
};
}  // namespace

TEST_F(EventSystemTest, HigherCanvasFirstThenLaterSiblingsAndChildrenInFront) {
    EXPECT_EQ(HitNames({500, 500}), (Names{"Cover", "Badge", "Front", "Back"}));
    EXPECT_EQ(HitNames({100, 100}), (Names{"Back"}));

    // Front goes behind Back and takes Badge with it. Badge still comes before Front, as a child
    // is drawn over its parent.
    front->SetAsFirstSibling();
    EXPECT_EQ(HitNames({500, 500}), (Names{"Cover", "Back", "Badge", "Front"})) << "Back now draws over Front";

    // High now sorts below Low's 0, so Cover moves from first to last although nothing on either
    // canvas has changed.
    high->GetComponent<Canvas>()->sortingOrder = -1;
    EXPECT_EQ(HitNames({500, 500}), (Names{"Back", "Badge", "Front", "Cover"}));
}

TEST_F(EventSystemTest, EqualSortOrdersPutTheLaterCanvasInFront) {
    // Shares sort order 10 with High, so creation order has to settle which is in front.
    GameObject& later = MakeCanvas("Later", 10);
    MakeImage("LaterCover", later, 450, 450, 100, 100);
    EXPECT_EQ(HitNames({500, 500}), (Names{"LaterCover", "Cover", "Badge", "Front", "Back"}));
}

TEST_F(EventSystemTest, SkipsWhatCannotBeHit) {
    struct Case {
        const char* label;
        std::function<void(EventSystemTest&)> change;
        Names hits;
        // The default point lies in Cover, Badge, Front and Back; the cases about parts that stick
        // out use a point of their own.
        Vector2 point{500, 500};
    };
    const Case cases[] = {
        {"inactive object hides its subtree", [](EventSystemTest& t) { t.front->SetActive(false); }, {"Cover", "Back"}},
        {"no raycast target",
         [](EventSystemTest& t) { t.front->GetComponent<Image>()->raycastTarget = false; },
         {"Cover", "Badge", "Back"}},
        {"disabled graphic",
         [](EventSystemTest& t) { t.cover->GetComponent<Image>()->SetEnabled(false); },
         {"Badge", "Front", "Back"}},
        {"no graphic at all",
         [](EventSystemTest& t) { Object::Destroy(t.front->GetComponent<Image>()); },
         {"Cover", "Badge", "Back"}},
        {"disabled canvas",
         [](EventSystemTest& t) { t.high->GetComponent<Canvas>()->SetEnabled(false); },
         {"Badge", "Front", "Back"}},
        {"inactive canvas", [](EventSystemTest& t) { t.low->SetActive(false); }, {"Cover"}},
        {"group that lets rays through",
         [](EventSystemTest& t) { t.front->AddComponent<CanvasGroup>().blocksRaycasts = false; },
         {"Cover", "Back"}},
        {"disabled group blocks as usual",
         [](EventSystemTest& t) {
             // With blocksRaycasts off, an enabled group would remove Front and Badge from the
             // hits, as in the case above. Disabling the component cancels that, so all four are
             // hit.
             auto& group = t.front->AddComponent<CanvasGroup>();
             group.blocksRaycasts = false;
             group.SetEnabled(false);
         },
         {"Cover", "Badge", "Front", "Back"}},
        {"sticking out of Front",
         [](EventSystemTest& t) {
             // Badge now covers x from 400 + 150 = 550 to 650, while Front ends at 600. The point
             // at 620 is in Badge but outside Front: a parent does not limit its children by
             // itself.
             RectTransform::Of(*t.badge).anchoredPosition = {150, 50};
         },
         {"Cover", "Badge", "Back"},
         {620, 500}},
        {"mask clips what sticks out",
         [](EventSystemTest& t) {
             // Same place as in the case above, but the mask clips children to Front's rect, so
             // the part of Badge beyond 600 can no longer be hit.
             t.front->AddComponent<RectMask2D>();
             RectTransform::Of(*t.badge).anchoredPosition = {150, 50};
         },
         {"Cover", "Back"},
         {620, 500}},
        {"a text is a graphic too",
         [](EventSystemTest& t) {
             // With its Image gone, Badge can be hit through the Text alone.
             Object::Destroy(t.badge->GetComponent<Image>());
             t.badge->AddComponent<Text>();
         },
         {"Cover", "Badge", "Front", "Back"}},
        {"destroyed object", [](EventSystemTest& t) { Object::Destroy(t.cover); }, {"Badge", "Front", "Back"}},
    };
    for (const Case& c : cases) {
        // The changes destroy or disable objects, so each case needs a new scene. The calls stay
        // paired: the first TearDown undoes the SetUp that gtest ran, and gtest's own TearDown
        // follows the last SetUp.
        TearDown();
        SetUp();
        c.change(*this);
        EXPECT_EQ(HitNames(c.point), c.hits) << c.label;
    }
}

TEST_F(EventSystemTest, NestedCanvasJoinsItsParentUnlessItOverridesSorting) {
    GameObject& popup = MakeCanvas("Popup", 50, back);
    RectTransform& area = RectTransform::Of(popup);
    // Anchors from 0 to 1 with no extra size make the popup fill Back, so the box at 480 to 520
    // lands on the tested point in screen units.
    area.anchorMin = {0, 0};
    area.anchorMax = {1, 1};
    area.sizeDelta = {0, 0};
    MakeImage("PopupBox", popup, 480, 480, 40, 40);
    EXPECT_EQ(HitNames({500, 500}), (Names{"Cover", "Badge", "Front", "PopupBox", "Back"}))
        << "its own order means nothing without overrideSorting";

    // Now 50 counts against High's 10, and the box goes to the front. Before, it was drawn as a
    // child of Back: over Back, but under Front, the later sibling.
    popup.GetComponent<Canvas>()->overrideSorting = true;
    EXPECT_EQ(HitNames({500, 500}), (Names{"PopupBox", "Cover", "Badge", "Front", "Back"}));

    low->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(HitNames({500, 500}), (Names{"Cover"})) << "a disabled canvas hides the canvases inside it";
}
