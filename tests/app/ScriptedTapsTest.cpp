/*
 * Drives HeadlessRunner with taps, keys and drags due at given game times, then checks both what
 * reached the scene's objects and what the run printed. The fixture builds a small game scene
 * whose buttons count their clicks into the fixture's own fields; a test may add Behaviours that
 * note or change things as frames pass. One blocking call then plays the whole run and returns its
 * printed text, so counts and notes are read only after it. Bracketed times in the expected lines
 * are game seconds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "data/Data.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/DragHandler.h"
#include "guide/UnlockData.h"
#include "tests/engine/ui/UiFixture.h"

namespace {
// A game scene with a menu of buttons: OpenButton in the clear, CoveredButton under a cover drawn after it, and
// HiddenButton on an inactive object. The runner steps it fast; what the run prints is kept.
class ScriptedTapsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Data::Reset();
        UnlockData::ResetForTests();
        // The builder captures the fixture, and the buttons' listeners write into its counters, so
        // this scene may be clicked only while the fixture lives.
        SceneManager::Register("GameScene", [this](Scene&) {
            GameObject& canvas = MakeCanvas("Canvas", 0);
            GameObject& menu = MakeBox("Menu", canvas, 0, 0, 1080, 1920);
            MakeButton("OpenButton", menu, 100, 100, 200, 100, openClicks);
            MakeButton("CoveredButton", menu, 100, 600, 200, 100, coveredClicks);
            // Covers y 500 to 900 over the full width: CoveredButton, at 600 to 700, lies wholly
            // beneath it, while OpenButton, at 100 to 200, stays clear.
            MakeImage("Cover", canvas, 0, 500, 1080, 400);
            MakeButton("HiddenButton", menu, 500, 100, 200, 100, hiddenClicks).gameObject().SetActive(false);
        });
        SceneManager::LoadScene("GameScene");
    }
    void TearDown() override {
        // Undoes the unlock rows a test may have set, so they don't carry over into the next test.
        UnlockData::ResetForTests();
        Data::Reset();
        UiFixture::TearDown();
    }

    // The listener keeps a reference to clicks, not a copy, so the counter must outlive the
    // button.
    static Button& MakeButton(const std::string& name, GameObject& parent, float x, float y, float w, float h,
                              int& clicks) {
        auto& button = MakeImage(name, parent, x, y, w, h).AddComponent<Button>();
        button.onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }

    // Runs the given game seconds fast and returns what the run printed on both streams.
    std::string Run(std::vector<RunOptions::Tap> taps, double seconds = 1.0, std::vector<RunOptions::Key> keys = {},
                    std::vector<RunOptions::Drag> drags = {}) {
        RunOptions options;
        options.fast = true;
        options.seconds = seconds;
        options.taps = std::move(taps);
        options.keys = std::move(keys);
        options.drags = std::move(drags);
        HeadlessRunner runner(options);
        // Capture starts after the runner is built, so only what is printed from here on is
        // returned.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        runner.Run();
        std::string out = testing::internal::GetCapturedStdout();
        // All of stdout comes before all of stderr, so comparing two positions in the result tells
        // their order in time only when both lines went to the same stream.
        return out + testing::internal::GetCapturedStderr();
    }

    int openClicks = 0;
    int coveredClicks = 0;
    int hiddenClicks = 0;
};

// Notes the game times of the frames in which an arrow reads as down and as held.
struct ArrowWatcher : Behaviour {
    std::vector<double> rightHeld;
    std::vector<double> downPressed;
    void Update() override {
        // The frame's start, the time its keys were due at.
        const double at = Time::unscaledTime() - Time::unscaledDeltaTime();
        // GetKey holds for each frame of a press and GetKeyDown only for its first, so a long
        // press adds many entries here but one below.
        if (Input::GetKey(KeyCode::RightArrow)) rightHeld.push_back(at);
        if (Input::GetKeyDown(KeyCode::DownArrow)) downPressed.push_back(at);
    }
};

// Writes where each drag it hears goes: "begin x,y", "drag x,y", "end x,y".
struct DragPad final : Behaviour, DragHandler {
    std::vector<std::string> heard;
    void OnBeginDrag(const PointerEventData& e) override { heard.push_back("begin " + Point(e.position)); }
    void OnDrag(const PointerEventData& e) override { heard.push_back("drag " + Point(e.position)); }
    void OnEndDrag(const PointerEventData& e) override { heard.push_back("end " + Point(e.position)); }
    static std::string Point(Vector2 p) {
        // The casts drop fractions, so expected points are whole numbers.
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
};

// Raises the player's best stage by one each time the game time passes one of the given seconds.
struct StageClimber : Behaviour {
    // Must be in ascending order: only the front is compared with the clock. One entry at most is
    // used per frame, so two times that fall due together still raise the stage in separate
    // frames.
    std::vector<double> at;
    void Update() override {
        if (at.empty() || Time::unscaledTime() < at.front()) return;
        at.erase(at.begin());
        ++Data::pbData.newUserInfo.bestStage;
    }
};
}  // namespace

TEST_F(ScriptedTapsTest, TapReachesTheButtonAsAFingerWouldAndTheRunGoesOnPastAMissingPath) {
    const std::string out = Run({{"Nothing/There", 0.1},
                                 {"Menu/HiddenButton", 0.2},
                                 {"Canvas/Menu/OpenButton", 0.3},
                                 {"CoveredButton", 0.5},
                                 {"OpenButton", 0.5}});
    EXPECT_EQ(openClicks, 2) << "by its whole path from the root and by its end\n" << out;
    EXPECT_EQ(coveredClicks, 0) << out;
    EXPECT_EQ(hiddenClicks, 0) << out;
    EXPECT_NE(out.find("[0.10] error: tap Nothing/There at 0.10: nothing active and tappable"), std::string::npos)
        << out;
    EXPECT_NE(out.find("error: tap Menu/HiddenButton at 0.20"), std::string::npos) << "an inactive button\n" << out;
    EXPECT_NE(out.find("[0.30] tapped Canvas/Menu/OpenButton"), std::string::npos) << out;
    EXPECT_NE(out.find("[0.50] tap CoveredButton blocked by Canvas/Cover"), std::string::npos) << out;
    // A missing "blocked by" gives npos, the largest value, so this fails then too.
    EXPECT_LT(out.find("blocked by"), out.find("[0.50] tapped OpenButton")) << "same time: in the order given\n" << out;
    EXPECT_NE(out.find("[1.00] stopped"), std::string::npos) << "the run goes on after the missing path\n" << out;
}

TEST_F(ScriptedTapsTest, KeysArePressedAndHeldAtTheirGameTimes) {
    auto& watcher = GameObject::Create("Watcher").AddComponent<ArrowWatcher>();
    // Down is given first but due later, at 0.5 against 0.2, so the order of the printed lines
    // shows that keys go by time and not by their place in the list.
    const std::string out = Run({}, 1.0, {{KeyCode::DownArrow, 0.5, 0.0}, {KeyCode::RightArrow, 0.2, 0.05}});
    ASSERT_EQ(watcher.downPressed.size(), 1u) << out;
    EXPECT_NEAR(watcher.downPressed[0], 0.5, 0.02) << out;
    ASSERT_FALSE(watcher.rightHeld.empty()) << out;
    EXPECT_NEAR(watcher.rightHeld.front(), 0.2, 0.02) << out;
    // The last held frame starts two frames after the first, near 0.233, as the key is up by 0.25;
    // the tolerance of 0.02 is just over one frame of 0.017 and takes that in.
    EXPECT_NEAR(watcher.rightHeld.back(), 0.25, 0.02) << "held until its release\n" << out;
    EXPECT_EQ(watcher.rightHeld.size(), 3u) << "0.20 to 0.25 in frames of 1/60 s\n" << out;
    EXPECT_LT(out.find("key Right held"), out.find("key Right released")) << out;
    EXPECT_LT(out.find("key Right released"), out.find("key Down pressed")) << out;
}

TEST_F(ScriptedTapsTest, NotInteractableButtonTakesTheTapAndRefusesIt) {
    // Set before the run, on the button already loaded by SetUp. The tap still lands on it, unlike
    // one stopped by a cover, but its listener must not be called.
    UiInput::FindClickable("OpenButton")->interactable = false;
    const std::string out = Run({{"OpenButton", 0.1}});
    EXPECT_EQ(openClicks, 0);
    EXPECT_NE(out.find("tap OpenButton refused"), std::string::npos) << out;
}

TEST_F(ScriptedTapsTest, RunNamesEachContentThatOpensAsTheBestStageRises) {
    // 1-1 opened before the run began; 1-3 opens two contents.
    UnlockData::SetRowForTests(UnlockContentType::Skill1, 1, 1);
    UnlockData::SetRowForTests(UnlockContentType::IdleGift, 1, 2);
    UnlockData::SetRowForTests(UnlockContentType::Equip, 1, 3);
    UnlockData::SetRowForTests(UnlockContentType::Shop, 1, 3);
    UnlockData::SetRowForTests(UnlockContentType::Pass, 1, 9);
    auto& climber = GameObject::Create("Climber").AddComponent<StageClimber>();
    // The best stage goes from 1-1 to 1-2 at 0.2 s, which opens IdleGift, and to 1-3 at 0.4 s,
    // which opens Equip and Shop. It never reaches 1-9, so Pass must stay unnamed.
    climber.at = {0.2, 0.4};
    const std::string out = Run({});
    EXPECT_EQ(out.find("unlocked Skill1"), std::string::npos) << out;
    EXPECT_NE(out.find("unlocked IdleGift at 1-2"), std::string::npos) << "the first rise after launch\n" << out;
    const std::size_t equip = out.find("unlocked Equip at 1-3");
    ASSERT_NE(equip, std::string::npos) << out;
    EXPECT_LT(equip, out.find("unlocked Shop at 1-3")) << "in row order\n" << out;
    // Content opened by an earlier rise must not be named again at the next one.
    EXPECT_EQ(out.find("unlocked IdleGift at 1-3"), std::string::npos) << out;
    EXPECT_EQ(out.find("unlocked Pass"), std::string::npos) << out;
}

TEST_F(ScriptedTapsTest, DragGoesFromTheCentreOfItsObjectToAHandlerAndReportsWhatBecameOfIt) {
    // The centre is 400 + 200, 1000 + 200 = 600,1200, and a drag by 150,-100 ends at 750,1100.
    // Both points lie below the cover, which ends at 900, so nothing is in the way.
    GameObject& padObject = MakeImage("Pad", *GameObject::Find("Menu"), 400, 1000, 400, 400);
    auto& pad = padObject.AddComponent<DragPad>();
    // The tap and the first drag share 0.2 s to show which goes first. The other two drags name a
    // button without a drag handler and an object that doesn't exist.
    const std::string out = Run({{"OpenButton", 0.2}}, 1.0, {},
                                {{"Menu/Pad", 150, -100, 0.2}, {"OpenButton", 10, 0, 0.3}, {"Nowhere", 1, 1, 0.4}});
    EXPECT_EQ(pad.heard, (std::vector<std::string>{"begin 600,1200", "drag 750,1100", "end 750,1100"})) << out;
    EXPECT_NE(out.find("[0.20] dragged Menu/Pad by 150,-100"), std::string::npos) << out;
    EXPECT_LT(out.find("tapped OpenButton"), out.find("dragged Menu/Pad")) << "a tap due with a drag goes first\n"
                                                                           << out;
    EXPECT_NE(out.find("[0.30] drag OpenButton by 10,0 at 0.30: nothing active by that path takes drags"),
              std::string::npos)
        << "a button takes taps, not drags\n"
        << out;
    EXPECT_NE(out.find("drag Nowhere by 1,1 at 0.40: nothing active"), std::string::npos) << out;
}
