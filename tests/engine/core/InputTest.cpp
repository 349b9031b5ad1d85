/*
 * Tests key and pointer input as game code sees it, through components that read the input in
 * Update and note the frame numbers. Presses are made either between steps or from inside a frame,
 * and in both cases they must show in the next frame. The tests then compare the lists of noted
 * frames, which shows a missing, late or repeated press alike.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "tests/engine/core/EngineFixture.h"

namespace {
using InputTest = EngineFixture;

// Notes the frames in which the back key reads as down; presses it itself in frame pressAt.
struct BackKeyReader : Behaviour {
    std::vector<int64_t> downFrames;
    int64_t pressAt = -1;
    // Reads before it presses, so a press that took effect at once would still be missed in this
    // frame; it has to turn up in the following one.
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Escape)) downFrames.push_back(Time::frameCount());
        if (Time::frameCount() == pressAt) Input::PressKey(KeyCode::Escape);
    }
};
}  // namespace

TEST_F(InputTest, BackKeyIsDownForTheOneFrameAfterThePress) {
    BackKeyReader& reader = GameObject::Create("Reader").AddComponent<BackKeyReader>();
    reader.pressAt = 5;
    // Frames 1 and 2 pass without a key. The press between frames shows in frame 3, and the one
    // the reader makes during frame 5 shows in frame 6, which gives {3, 6}.
    Step(2);
    Input::PressKey(KeyCode::Escape);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)) << "not before the frame";
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)) << "not after it";
    Step(5);
    EXPECT_EQ(reader.downFrames, (std::vector<int64_t>{3, 6}));
}

namespace {
// What an arrow reads as, frame by frame.
struct ArrowReader : Behaviour {
    KeyCode key = KeyCode::RightArrow;
    std::vector<int64_t> downFrames;
    std::vector<int64_t> heldFrames;
    std::vector<int64_t> anyFrames;
    void Update() override {
        if (Input::GetKeyDown(key)) downFrames.push_back(Time::frameCount());
        if (Input::GetKey(key)) heldFrames.push_back(Time::frameCount());
        // Noted apart from the key, since a held pointer counts here while it leaves the key lists
        // empty.
        if (Input::AnyKeyOrPointerHeld()) anyFrames.push_back(Time::frameCount());
    }
};
}  // namespace

TEST_F(InputTest, AHeldArrowIsDownOnceAndHeldUntilItsRelease) {
    ArrowReader& reader = GameObject::Create("Reader").AddComponent<ArrowReader>();
    Step();
    // Frame 1 is over, so the hold begins in frame 2 and lasts through frame 4. The release before
    // frame 5 ends it, and the second HoldKey must not add another down frame.
    Input::HoldKey(KeyCode::RightArrow);
    Input::HoldKey(KeyCode::RightArrow);  // still the one press
    Step(3);
    Input::ReleaseKey(KeyCode::RightArrow);
    Step(2);
    EXPECT_EQ(reader.downFrames, (std::vector<int64_t>{2}));
    EXPECT_EQ(reader.heldFrames, (std::vector<int64_t>{2, 3, 4}));
    EXPECT_EQ(reader.anyFrames, (std::vector<int64_t>{2, 3, 4}));
}

TEST_F(InputTest, APressOrAHoldReleasedAtOnceShowsForOneFrame) {
    struct Case {
        const char* what;
        bool hold;
    };
    for (const Case& c : {Case{"press", false}, Case{"hold released before the frame", true}}) {
        ArrowReader& reader = GameObject::Create("Reader").AddComponent<ArrowReader>();
        reader.key = KeyCode::DownArrow;
        Step();
        // The frame count runs on from case to case because the engine is not reset in between.
        // The first case expects frame 2 and the second frame 6, so the number is computed rather
        // than written out.
        const int64_t next = Time::frameCount() + 1;
        // Hold and release both happen before any frame can see them. The key must still read as
        // down and held for one frame, or a quick tap between two frames would be lost.
        if (c.hold) {
            Input::HoldKey(KeyCode::DownArrow);
            Input::ReleaseKey(KeyCode::DownArrow);
        } else {
            Input::PressKey(KeyCode::DownArrow);
        }
        Step(3);
        EXPECT_EQ(reader.downFrames, (std::vector<int64_t>{next})) << c.what;
        EXPECT_EQ(reader.heldFrames, (std::vector<int64_t>{next})) << c.what;
        EXPECT_FALSE(Input::GetKey(KeyCode::LeftArrow)) << c.what;
        // Stops this round's reader from updating, leaving the next round's new reader as the one
        // at work.
        reader.gameObject().SetActive(false);
    }
}

TEST_F(InputTest, APointerHeldCountsAsHeldUntilLifted) {
    ArrowReader& reader = GameObject::Create("Reader").AddComponent<ArrowReader>();
    Step();
    Input::SetPointerHeld(true);
    // The pointer goes down after frame 1, so frames 2 and 3 see it held; it is lifted before
    // frame 4.
    Step(2);
    Input::SetPointerHeld(false);
    Step();
    EXPECT_EQ(reader.anyFrames, (std::vector<int64_t>{2, 3}));
    EXPECT_TRUE(reader.heldFrames.empty()) << "a pointer is no key";
}

TEST(KeyCodeFromName, NamesTheFiveKeysAndNothingElse) {
    EXPECT_EQ(KeyCodeFromName("Escape"), KeyCode::Escape);
    EXPECT_EQ(KeyCodeFromName("Left"), KeyCode::LeftArrow);
    EXPECT_EQ(KeyCodeFromName("Right"), KeyCode::RightArrow);
    EXPECT_EQ(KeyCodeFromName("Up"), KeyCode::UpArrow);
    EXPECT_EQ(KeyCodeFromName("Down"), KeyCode::DownArrow);
    // Names must match exactly: case matters, a trailing space is not trimmed, and an unknown or
    // empty name gives no value instead of some default key.
    for (const char* bad : {"", "left", "Space", "Down "}) EXPECT_EQ(KeyCodeFromName(bad), std::nullopt) << bad;
}

namespace {
// The frames in which the pointer's press reads as down, and where; presses it itself in frame pressAt.
struct PointerReader : Behaviour {
    std::vector<int64_t> downFrames;
    std::vector<float> downX;
    int64_t pressAt = -1;
    void Update() override {
        if (Input::GetMouseButtonDown(0)) {
            downFrames.push_back(Time::frameCount());
            downX.push_back(Input::mousePosition().x);
        }
        // Checked in each frame this component updates, including those in which the primary
        // button is down.
        EXPECT_FALSE(Input::GetMouseButtonDown(1)) << "only the primary button exists";
        if (Time::frameCount() == pressAt) Input::PressPointer(30, 40);
    }
};
}  // namespace

TEST_F(InputTest, ThePointerPressIsDownForOneFrameAtItsPoint) {
    PointerReader& reader = GameObject::Create("Reader").AddComponent<PointerReader>();
    // The press at (10,20) after frame 1 shows in frame 2; the one made during frame 4 at (30,40)
    // shows in frame 5. The position outlasts the press, so y still reads 40 after frame 7.
    reader.pressAt = 4;
    Step();
    Input::PressPointer(10, 20);
    Step(6);
    EXPECT_EQ(reader.downFrames, (std::vector<int64_t>{2, 5}));
    EXPECT_EQ(reader.downX, (std::vector<float>{10, 30}));
    EXPECT_EQ(Input::mousePosition().y, 40);
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "not between frames";
}
