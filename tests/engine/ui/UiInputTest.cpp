/*
 * Drives taps, holds and lookups by path against a small canvas and checks which button answers. A
 * tap at a point goes to whatever is drawn in front there, and from a part without a handler up to
 * the button that holds it, while TapButton and HoldButton start from a name path. The tests also
 * follow the pointer position, the touch a tap shows to the next frame, and the order of press,
 * release and click events.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/ObjectPath.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInput.h"
#include "tests/engine/ui/UiFixture.h"

namespace {
// A screen canvas with two overlapping buttons, Behind and Ahead (drawn later), each counting its clicks.
class UiInputTest : public UiFixture {
public:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = &MakeCanvas("Canvas", 0);
        behind = &MakeButton("Behind", *canvas, 100, 100, 400, 400, behindClicks);
        // The two buttons overlap from 300 to 500 on both axes, so a tap at 400, 400 could reach
        // either and one at 150, 150 only Behind.
        ahead = &MakeButton("Ahead", *canvas, 300, 300, 400, 400, aheadClicks);
    }

    // The listener keeps a reference to clicks, so the counter must live as long as the button can
    // still be clicked.
    Button& MakeButton(const std::string& name, GameObject& parent, float x, float y, float w, float h, int& clicks) {
        GameObject& object = MakeImage(name, parent, x, y, w, h);
        auto& button = object.AddComponent<Button>();
        button.onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }

    GameObject* canvas = nullptr;
    Button* behind = nullptr;
    Button* ahead = nullptr;
    int behindClicks = 0;
    int aheadClicks = 0;
};

// Counts, in its Update, the frames in which a touch began.
struct TouchWatcher : Behaviour {
    int seen = 0;
    Vector2 where;
    // Frames in which the pointer's press showed.
    int presses = 0;
    void Update() override {
        // Counted before the early return below, so a press is seen also in a frame without a
        // touch.
        if (Input::GetMouseButtonDown(0)) ++presses;
        if (UiInput::touchCount() == 0) return;
        ++seen;
        where = UiInput::GetTouch(0).position;
    }
};
}  // namespace

TEST_F(UiInputTest, TapClicksOnlyTheFrontMostButtonAndKeepsThePointer) {
    EXPECT_TRUE(UiInput::Tap({400, 400}));
    EXPECT_EQ(aheadClicks, 1);
    EXPECT_EQ(behindClicks, 0);
    EXPECT_EQ(UiInput::pointerPosition(), Vector2(400, 400));

    EXPECT_TRUE(UiInput::Tap({150, 150}));
    EXPECT_EQ(behindClicks, 1);

    EXPECT_FALSE(UiInput::Tap({900, 1500})) << "nothing there";
    EXPECT_EQ(UiInput::pointerPosition(), Vector2(900, 1500)) << "a tap on nothing still moves the pointer";
}

TEST_F(UiInputTest, TapOnAButtonsLabelReachesTheButtonButACoverShieldsWhatIsBehind) {
    // The label covers the button's lowest 100 pixels, y 300 to 400, so the tap at 350, 350 meets
    // the text first and passes up to its parent.
    MakeBox("Label", ahead->gameObject(), 0, 0, 400, 100).AddComponent<Text>().text = "OK";
    EXPECT_TRUE(UiInput::Tap({350, 350}));
    EXPECT_EQ(aheadClicks, 1);

    // Created last, the cover is drawn in front of both buttons. It has no button of its own, so
    // it takes the tap and nothing is clicked.
    MakeImage("Cover", *canvas, 0, 0, 1080, 1920);
    EXPECT_FALSE(UiInput::Tap({350, 350}));
    EXPECT_EQ(aheadClicks, 1);
    EXPECT_EQ(behindClicks, 0);
}

TEST_F(UiInputTest, RefusedTapNeitherClicksNorFallsThrough) {
    struct Case {
        const char* label;
        std::function<void(UiInputTest&)> refuse;
    };
    const Case cases[] = {
        {"not interactable", [](UiInputTest& t) { t.ahead->interactable = false; }},
        {"group not interactable", [](UiInputTest& t) { t.canvas->AddComponent<CanvasGroup>().interactable = false; }},
        {"button disabled", [](UiInputTest& t) { t.ahead->SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        // Each case spoils the scene, so it is built anew. The refuse functions take the fixture
        // and read its pointers when they run, which gives them the new buttons. SetUp leaves the
        // click counters alone, so a stray click in one case would show in the later ones too.
        TearDown();
        SetUp();
        c.refuse(*this);
        EXPECT_FALSE(UiInput::Tap({400, 400})) << c.label;
        // Going by name gives no way round the refusal.
        EXPECT_FALSE(UiInput::TapButton("Ahead")) << c.label;
        EXPECT_EQ(aheadClicks, 0) << c.label;
        EXPECT_EQ(behindClicks, 0) << c.label;
    }
}

TEST_F(UiInputTest, TapButtonFindsTheButtonByItsNamePath) {
    GameObject& popup = MakeBox("Popup", *canvas, 600, 1000, 400, 400);
    int popupOk = 0;
    MakeButton("OkButton", popup, 100, 100, 200, 100, popupOk);
    GameObject& other = MakeBox("Other", *canvas, 0, 0, 10, 10);
    int otherOk = 0;
    MakeButton("OkButton", other, 0, 0, 10, 10, otherOk);

    EXPECT_TRUE(UiInput::TapButton("Popup/OkButton"));
    EXPECT_EQ(popupOk, 1);
    EXPECT_EQ(otherOk, 0);
    // The popup's corner at 600, 1000 plus the button's offset of 100, 100 and half its size of
    // 200 x 100 gives 800, 1150.
    EXPECT_EQ(UiInput::pointerPosition(), Vector2(800, 1150)) << "the pointer lands on the button's centre";

    // A leading slash ties the path to a root object. Without it the path may match the tail of a
    // longer one, as Popup/OkButton did above.
    EXPECT_TRUE(UiInput::TapButton("/Canvas/Other/OkButton"));
    EXPECT_EQ(otherOk, 1);
    EXPECT_TRUE(UiInput::TapButton("OkButton")) << "the earliest created match";
    EXPECT_EQ(popupOk, 2);

    EXPECT_FALSE(UiInput::TapButton("/Popup/OkButton")) << "Popup is not a root";
    EXPECT_FALSE(UiInput::TapButton("Missing"));
    // Only the parent is switched off, which is enough to put the button out of reach.
    popup.SetActive(false);
    EXPECT_FALSE(UiInput::TapButton("Popup/OkButton"));
    EXPECT_EQ(popupOk, 2);
}

// Same-named siblings carry their place among them in their path, as the layout file writes it, and a lookup may
// name it; a name no sibling shares stands alone. A control renamed since a lookup is never found by its old name.
TEST_F(UiInputTest, FindClickableTellsSameNamedSiblingsApart) {
    GameObject& row = MakeBox("Row", *canvas, 0, 1200, 1000, 100);
    int clicks[5] = {};
    std::vector<Selectable*> slots;
    for (int i = 0; i < 5; ++i) slots.push_back(&MakeButton("slot", row, i * 200.0f, 0, 100, 100, clicks[i]));
    // This slot hangs directly under the canvas, so it must not shift the numbers of the five in
    // the row.
    MakeBox("slot", *canvas, 0, 0, 10, 10);
    struct Case {
        const char* path;
        Selectable* found;
    };
    // A path without a number finds the first of the siblings. A number past the end, one that is
    // not a number, and any number on a name without a twin, such as Row[0], find nothing.
    const Case cases[] = {
        {"Row/slot", slots[0]},        {"Row/slot[2]", slots[2]}, {"slot[4]", slots[4]},
        {"/Canvas/Row/slot[1]", slots[1]}, {"Row/slot[5]", nullptr},  {"Row/slot[x]", nullptr},
        {"Row[0]/slot", nullptr},      {"Canvas/Row/slot[3]", slots[3]},
    };
    for (const Case& each : cases) EXPECT_EQ(UiInput::FindClickable(each.path), each.found) << each.path;
    EXPECT_EQ(ObjectPath::Of(slots[2]->gameObject()), "Canvas/Row/slot[2]");
    EXPECT_EQ(ObjectPath::Of(row), "Canvas/Row");
    EXPECT_EQ(ObjectPath::Of(*canvas->children().back()), "Canvas/slot") << "the other slot shares no parent";

    ASSERT_TRUE(UiInput::TapButton("Row/slot[2]"));
    EXPECT_EQ(clicks[2], 1);
    // The rename leaves slots 1, 2, 3 and 4 under the old name, so the plain path now means
    // slots[1] and place 2 means slots[3].
    slots[0]->gameObject().name = "first";
    EXPECT_EQ(UiInput::FindClickable("Row/slot"), slots[1]) << "checked against its name at the lookup";
    EXPECT_EQ(UiInput::FindClickable("Row/slot[2]"), slots[3]) << "four slots left";
    EXPECT_EQ(UiInput::FindClickable("Row/first"), slots[0]);
    Object::Destroy(slots[1]->gameObject());
    // The frame runs before the next lookup so that the destroyed object is gone by then. Slots 2,
    // 3 and 4 remain, and the first of them answers.
    Engine::Step(1.0 / 60.0);
    EXPECT_EQ(UiInput::FindClickable("Row/slot"), slots[2]) << "a freed control leaves the index";
}

TEST_F(UiInputTest, TapShowsAsABeginningTouchForOneFrame) {
    auto& watcher = GameObject::Create("Watcher").AddComponent<TouchWatcher>();
    Engine::Step(0.1);
    UiInput::Tap({10, 20});
    // The tap is made between two steps and becomes visible only inside the next one. The watcher
    // counts it there, and its counts stay at 1 in the step after.
    EXPECT_EQ(UiInput::touchCount(), 0) << "between frames";
    Engine::Step(0.1);
    EXPECT_EQ(watcher.seen, 1);
    EXPECT_EQ(watcher.where, Vector2(10, 20));
    EXPECT_EQ(watcher.presses, 1) << "a tap is also the pointer's press";
    EXPECT_EQ(Input::mousePosition().x, 10);
    Engine::Step(0.1);
    EXPECT_EQ(watcher.seen, 1);
    EXPECT_EQ(watcher.presses, 1);

    // A window click: the press at the button down, then the tap at its lift is no second press.
    Input::SetPointerHeld(true);
    UiInput::Tap({50, 60});
    Input::SetPointerHeld(false);
    Engine::Step(0.1);
    EXPECT_EQ(watcher.presses, 1);
}

// A tap on a button is its press, release and click in that order; a hold gives the press now and the rest at the
// release, also when the button went inactive meanwhile (the release of a press it took), but no click then.
TEST_F(UiInputTest, PressReleaseAndClickComeInOrderForTapsAndHolds) {
    std::string order;
    ahead->onPointerDown.AddListener([&] { order += "down "; });
    ahead->onPointerUp.AddListener([&] { order += "up "; });
    ahead->onClick.AddListener([&] { order += "click "; });

    EXPECT_TRUE(UiInput::Tap({400, 400}));
    EXPECT_EQ(order, "down up click ");

    order.clear();
    EXPECT_TRUE(UiInput::Hold({400, 400}));
    EXPECT_EQ(order, "down ");
    // A hold shows in Input as well, until Release ends it.
    EXPECT_TRUE(Input::AnyKeyOrPointerHeld()) << "the pointer is down while the press lasts";
    EXPECT_TRUE(UiInput::Release());
    EXPECT_EQ(order, "down up click ");
    EXPECT_FALSE(Input::AnyKeyOrPointerHeld());
    EXPECT_FALSE(UiInput::Release()) << "nothing held any more";

    order.clear();
    ASSERT_TRUE(UiInput::HoldButton("Ahead"));
    // The press was taken while the button was active, so Release still returns true and sends the
    // release event.
    ahead->gameObject().SetActive(false);
    EXPECT_TRUE(UiInput::Release());
    EXPECT_EQ(order, "down up ");

    // Active again, so that interactable is the only reason for the refusals below.
    ahead->gameObject().SetActive(true);
    ahead->interactable = false;
    order.clear();
    EXPECT_FALSE(UiInput::Hold({400, 400}));
    EXPECT_FALSE(UiInput::Tap({400, 400}));
    EXPECT_EQ(order, "") << "a refused press runs nothing";
}
