/*
 * Plays the prologue scene in game time, from the comic pages through the staged puppy dialogue to
 * the loading of the game scene. SetUp builds the scene through SceneManager and TearDown turns
 * any error logged on the way into a failure. Most tests first step until the dialogue shows,
 * about 12 s in, and measure from there. Time moves in frames of 0.01 s, so times are compared
 * within a few frames. Input goes through UiInput as a player's would, except where a puppy is
 * driven directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/DBManager.h"
#include "data/LanguageManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "engine/random/Random.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiInput.h"
#include "guide/ComicManager.h"
#include "guide/IntroDialoguePuppy.h"
#include "ui/UiLayout.h"

namespace {
// The keys under which the puppies are looked up. The last three are the trio that speaks without
// taps.
const char* const Names[] = {"Flower", "Lupin", "Knight", "Archer", "Magician"};

// The prologue scene from the game's own content, with texts "text N" for every translation index it shows and
// a game scene that only marks that it was built.
class ComicManagerTest : public testing::Test {
protected:
    // The order matters: the engine and the static state are cleared first, and the handler,
    // texts, log callback and scene builders must be in place before LoadScene, since the prologue
    // starts logging and showing text as it starts.
    void SetUp() override {
        Debug::SetConsole(false);
        Engine::Reset();
        Screen::Reset();
        UiInput::Reset();
        UiLayout::ResetForTests();
        LanguageManager::ResetForTests();
        Resources::SetRoot(GAME_CONTENT_DIR);
        // A fixed seed makes the random shake times and strengths the same on each run.
        Random::InitState(11);
        handler = Debug::AddHandler([this](const std::string& message, const std::string&, LogType type) {
            if (type == LogType::Error) errors.push_back(message);
        });
        store = std::make_unique<DBManager>();
        for (int index : {2298, 2299, 2300, 2301, 2302}) Translate(index);
        for (int index = 1888; index <= 1901; ++index) Translate(index);
        // Set before the scene loads, because the first stage is logged as the prologue starts.
        ComicManager::newUserLog = [this](NewUserStage stage) { funnel.push_back(stage); };
        SceneManager::Register("GameScene", [](Scene&) { GameObject::Create("GameSceneMarker"); });
        SceneManager::Register("ComicScene", [](Scene&) { ComicManager::Template(GameObject::Create("ComicScene")); });
        ASSERT_TRUE(SceneManager::LoadScene("ComicScene"));
        comic = Object::FindObjectOfType<ComicManager>();
        ASSERT_NE(comic, nullptr);
    }
    void TearDown() override {
        for (const std::string& error : errors) ADD_FAILURE() << "logged an error: " << error;
        // Both the callback and the log handler capture this fixture, so they are removed before
        // it goes away.
        ComicManager::newUserLog = nullptr;
        ComicManager::unloggedStages = 0;
        Debug::RemoveHandler(handler);
        Engine::Reset();
        UiLayout::ResetForTests();
        Resources::ResetForTests();
        LanguageManager::ResetForTests();
        // The store goes after the engine has been reset, so scene objects never outlive the texts
        // they were built with.
        store.reset();
        Debug::ResetForTests();
    }

    void Translate(int index) {
        const std::string text = "text " + std::to_string(index);
        store->translateIndexDic[index] = TranslateData{index, text, text, text, text};
    }
    static void Frame() { Engine::Step(FrameSeconds); }
    static bool GameSceneBuilt() { return GameObject::Find("GameSceneMarker") != nullptr; }
    // The pointer is tested first, so this can be asked while there is no dialogue panel yet.
    bool DialogueShown() const { return comic->dialoguePanel && comic->dialoguePanel->gameObject().activeSelf(); }
    IntroDialoguePuppy& Puppy(const std::string& name) const {
        // at() throws for an unknown name, so a renamed puppy stops the test instead of adding an
        // empty entry.
        return *comic->dialoguePuppyDir->puppies.at(name).Get();
    }
    bool SkipShown() const { return comic->skipButton->gameObject().activeInHierarchy(); }
    // Steps until done holds, at most seconds of game time; false when it never did.
    static bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / FrameSeconds); ++frame) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    static constexpr double FrameSeconds = 0.01;
    std::unique_ptr<DBManager> store;
    ComicManager* comic = nullptr;
    std::vector<std::string> errors;
    int handler = 0;
    std::vector<NewUserStage> funnel;
};
}  // namespace

TEST_F(ComicManagerTest, APageEveryThreeSecondsWithItsCaptionThenTheDialogue) {
    ASSERT_EQ(comic->comic.size(), 4U) << "the game's comic has four pages";
    std::vector<std::pair<double, std::string>> captions;
    // Negative means not seen yet; the 14 s limit leaves room to notice a dialogue that comes
    // late.
    double dialogueAt = -1;
    while (Time::time() < 14 && dialogueAt < 0) {
        Frame();
        const std::string caption = comic->comicImage->gameObject().activeSelf() ? comic->comicText->text : "hidden";
        // Only changes are recorded, with the time of the first frame that shows them. A caption
        // that stays for 3 s gives one entry, not 300.
        if (captions.empty() || captions.back().second != caption) captions.emplace_back(Time::time(), caption);
        if (DialogueShown()) dialogueAt = Time::time();
        EXPECT_EQ(SkipShown(), DialogueShown()) << "skip shows with the staged scene only, at " << Time::time();
    }
    // Four pages of 3 s end at 12 s, where the page image is hidden and the dialogue takes over.
    const std::vector<std::pair<double, std::string>> expected = {
        {0, "text 2298"}, {3, "text 2299"}, {6, "text 2300"}, {9, "text 2301"}, {12, "hidden"}};
    ASSERT_EQ(captions.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(captions[i].first, expected[i].first, 2 * FrameSeconds) << captions[i].second;
        EXPECT_EQ(captions[i].second, expected[i].second);
        if (i < 4) {
            EXPECT_EQ(comic->comic[i], "comic_page_" + std::to_string(i + 1));
        }
    }
    EXPECT_NEAR(dialogueAt, 12, 3 * FrameSeconds);
    EXPECT_FALSE(comic->loadingBarObject->activeSelf());
}

TEST_F(ComicManagerTest, SkipStartsTheLoadingAtOnceAndTheGameSceneTakesOverASecondAfterTheBarIsFull) {
    EXPECT_EQ(funnel, std::vector<NewUserStage>{NewUserStage::CartoonMove}) << "logged as the prologue starts";
    ASSERT_TRUE(StepUntil([this] { return SkipShown(); }, 13));
    Engine::Step(0.5);
    EXPECT_TRUE(UiInput::TapButton("skipButton"));
    // The tap alone logs nothing new; the end of the prologue is logged on the next frame,
    // together with the start of loading.
    EXPECT_EQ(funnel, (std::vector<NewUserStage>{NewUserStage::CartoonMove}));
    EXPECT_FALSE(SkipShown());
    Frame();
    ASSERT_TRUE(comic->loadingBarObject->activeSelf()) << "loading the moment skip is pressed";
    EXPECT_EQ(funnel, (std::vector<NewUserStage>{NewUserStage::CartoonMove, NewUserStage::PrologueEnd}));
    EXPECT_EQ(ComicManager::unloggedStages, 0);
    ASSERT_TRUE(StepUntil([this] { return comic->loadingBar->fillAmount() == 1.0f; }, 0.5));
    // The delay counts from the full bar, not from the tap, so the time is taken here.
    const double fullAt = Time::time();
    ASSERT_TRUE(StepUntil(&GameSceneBuilt, 2));
    EXPECT_NEAR(Time::time() - fullAt, ComicManager::ActivateSeconds, 3 * FrameSeconds);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "GameScene");
}

// Tapping whenever a tap hint asks for it plays the whole staged dialogue, each puppy's lines in order; the trio
// speaks by itself and never asks for a tap.
TEST_F(ComicManagerTest, TheStagedDialoguePlaysItsLinesOnTapsAndTheTrioSpeaksByItself) {
    ASSERT_TRUE(StepUntil([this] { return DialogueShown(); }, 13));
    std::map<std::string, std::vector<std::string>> spoken;
    std::map<std::string, bool> hinted;
    const bool done = StepUntil(
        [&] {
            for (const char* name : Names) {
                IntroDialoguePuppy& puppy = Puppy(name);
                std::vector<std::string>& lines = spoken[name];
                // A line is noted when it differs from the puppy's last one. This works because
                // each translation has its own text; two equal lines in a row would be counted
                // once.
                if (puppy.isTalk() && (lines.empty() || lines.back() != puppy.speechText->text))
                    lines.push_back(puppy.speechText->text);
                if (puppy.tapHint->activeSelf()) hinted[name] = true;
            }
            // At most one tap a frame, and only on a bubble that asks for it, so no line is
            // skipped before it has been recorded above.
            for (const char* name : {"Flower", "Lupin"}) {
                if (!Puppy(name).tapHint->activeSelf()) continue;
                // The centre is worked out anew for each tap, since the bubble moves with its
                // puppy and the scene.
                UiInput::Tap(Puppy(name).speechBubble->GetComponent<RectTransform>()->WorldRect().center());
                break;
            }
            return comic->p_dialComplete;
        },
        120);
    ASSERT_TRUE(done);
    using Lines = std::vector<std::string>;
    EXPECT_EQ(spoken["Flower"], (Lines{"text 1888", "text 1889", "text 1890", "text 1894", "text 1895"}));
    EXPECT_EQ(spoken["Lupin"], (Lines{"text 1891", "text 1892", "text 1893"}));
    EXPECT_EQ(spoken["Knight"], (Lines{"text 1896", "<b>text 1900</b>"}));
    EXPECT_EQ(spoken["Archer"], (Lines{"text 1897"}));
    EXPECT_EQ(spoken["Magician"], (Lines{"text 1898", "text 1899", "text 1901"}));
    // A name never recorded reads as false, because the map's operator[] adds a default entry.
    for (const char* name : {"Knight", "Archer", "Magician"}) EXPECT_FALSE(hinted[name]) << name;
    Frame();
    EXPECT_TRUE(comic->loadingBarObject->activeSelf());
}

TEST_F(ComicManagerTest, MovesLandOnTheirWaypointAndJumpsLastAFifthOfASecond) {
    ASSERT_TRUE(StepUntil([this] { return DialogueShown(); }, 13));
    IntroDialoguePuppy& flower = Puppy("Flower");
    // Walking moves the puppy's own rectangle while a jump moves only the figure inside it, so the
    // two are measured separately.
    RectTransform& figure = *flower.skeletonAnimation->GetComponent<RectTransform>();
    // Copied before the walk, so the end position is compared with where the waypoint was at the
    // start.
    const Vector2 waypoint = flower.mileStoneList[0]->anchoredPosition;
    EXPECT_TRUE(flower.isMove());
    EXPECT_EQ(flower.skeletonAnimation->CurrentAnimationName(), "run");
    ASSERT_TRUE(StepUntil([&] { return !flower.isMove(); }, 10));
    EXPECT_EQ(RectTransform::Of(flower.gameObject()).anchoredPosition, waypoint) << "exactly on it";
    EXPECT_EQ(flower.skeletonAnimation->CurrentAnimationName(), "idle");

    const float rest = figure.anchoredPosition.y;
    flower.Jump(2, 1);
    float highest = rest;
    int frames = 0;
    while (frames < 100) {
        Frame();
        ++frames;
        highest = std::max(highest, figure.anchoredPosition.y);
        // The jump must come back to exactly the starting height. If it didn't, the loop would
        // stop at 100 frames and the check for 20 would fail.
        if (figure.anchoredPosition.y == rest) break;
    }
    EXPECT_EQ(frames, 20) << "0.2 s";
    // An even arc of 0.2 s with a start speed of 2000 peaks at 2000 x 0.2 / 4 = 100. The tolerance
    // of 20 is one frame's travel at that speed.
    EXPECT_NEAR(highest - rest, 2000.0f / 20, 2000.0f * FrameSeconds) << "a twentieth of the start speed";
}

TEST_F(ComicManagerTest, TheSceneShakesEveryTwoToFiveSecondsWhileTheBubblesStayStill) {
    ASSERT_TRUE(StepUntil([this] { return DialogueShown(); }, 13));
    const double shownAt = Time::time();
    RectTransform& panel = *comic->dialoguePanel;
    std::vector<double> starts;
    float intensity = 0;
    while (Time::time() < shownAt + 20) {
        Frame();
        // A shake starts where the intensity goes from zero to positive, so one that lasts many
        // frames is counted once.
        if (comic->shakeIntensity > 0 && intensity <= 0) {
            starts.push_back(Time::time() - shownAt);
            EXPECT_GE(comic->shakeIntensity, 15.0f);
            EXPECT_LE(comic->shakeIntensity, 30.0f);
            EXPECT_GE(comic->shakeTime, 0.1f);
            EXPECT_LE(comic->shakeTime, 0.4f);
        }
        // Updated before the early continue; otherwise a shake in the first 3.1 s would count as a
        // new start on each of its frames.
        intensity = comic->shakeIntensity;
        // Once the camera has come to rest, the panel's offset from its resting place is the shake's.
        if (Time::time() < shownAt + 3.1) continue;
        const Vector2 offset = panel.anchoredPosition - comic->currentUiPosition;
        EXPECT_LE(std::hypot(offset.x, offset.y), 30.0f + 1e-3f);
        for (const char* name : Names) {
            IntroDialoguePuppy& puppy = Puppy(name);
            if (!puppy.isTalk()) continue;
            const Vector2 bubble = puppy.speechBubble->GetComponent<RectTransform>()->anchoredPosition;
            const float scale = RectTransform::Of(puppy.gameObject()).localScale.y;
            // The bubble is shifted against the shake in its puppy's own scale. With a scale of
            // 0.5 and an offset of 10 it moves by -20 locally, which is -10 in the panel and
            // cancels the shake.
            EXPECT_NEAR(bubble.x, puppy.originSpeechBubblePos.x - offset.x / scale, 1e-3f) << name;
            EXPECT_NEAR(bubble.y, puppy.originSpeechBubblePos.y - offset.y / scale, 1e-3f) << name;
        }
    }
    // Even with the longest waits, starts come at about 2, 7.4, 12.8 and 18.2 s, so 20 s holds at
    // least three whatever the seed.
    ASSERT_GE(starts.size(), 3U);
    EXPECT_NEAR(starts.front(), 2.0, 3 * FrameSeconds) << "the first shake 2 s after the scene shows";
    for (std::size_t i = 1; i < starts.size(); ++i) {
        // From start to start there is the shake itself, 0.1 to 0.4 s, and then a wait of 2 to 5
        // s, so the gap lies between 2.1 and 5.4 s.
        EXPECT_GE(starts[i] - starts[i - 1], 2.0 + 0.1 - FrameSeconds);
        EXPECT_LE(starts[i] - starts[i - 1], 5.0 + 0.4 + 2 * FrameSeconds);
    }
}

TEST_F(ComicManagerTest, TheSceneZoomsFromTwiceItsSizeForTwoSecondsWhileThePanTakesThree) {
    ASSERT_TRUE(StepUntil([this] { return DialogueShown(); }, 13));
    const double shownAt = Time::time();
    RectTransform& panel = *comic->dialoguePanel;
    EXPECT_EQ(panel.localScale.x, 2.0f);
    const float width = comic->backgroundRect->sizeDelta.x;
    // The pan covers half the width in 3 s, a speed of a sixth of the width per second. The
    // tolerance is what it covers in two frames.
    EXPECT_NEAR(comic->currentUiPosition.x, width * 0.5f, width / 6 * 2 * FrameSeconds);
    ASSERT_TRUE(StepUntil([&] { return panel.localScale.y == 1.0f; }, 3));
    EXPECT_NEAR(Time::time() - shownAt, 2.0, 2 * FrameSeconds);
    EXPECT_EQ(panel.localScale, Vector3(1, 1, 1));
    // currentUiPosition is the resting place without the shake, so it can reach exactly zero even
    // while the scene shakes.
    ASSERT_TRUE(StepUntil([this] { return comic->currentUiPosition == Vector2(); }, 2));
    EXPECT_NEAR(Time::time() - shownAt, 3.0, 2 * FrameSeconds);
}

TEST(IntroDialoguePuppyPages, ALongLineIsCutAtSpacesIntoBubblePages) {
    struct Case {
        std::string line;
        int chars;
        std::vector<std::string> pages;
    };
    // With 9 characters "one two" fits but "one two three" has 13, and "three four" has 10, so
    // both are cut and the space at the cut is dropped. A word longer than the page is cut every 4
    // characters. An empty line still gives one empty page.
    const Case cases[] = {
        {"short", 10, {"short"}},
        {"", 10, {""}},
        {"one two three four", 9, {"one two", "three", "four"}},
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
    };
    for (const Case& c : cases) EXPECT_EQ(IntroDialoguePuppy::Pages(c.line, c.chars), c.pages) << c.line;
}

TEST_F(ComicManagerTest, ALineLongerThanABubblePageTakesATapPerPage) {
    IntroDialoguePuppy& flower = Puppy("Flower");
    // Set before the lines go in, so both are measured against the short page.
    flower.bubbleChars = 9;
    flower.InsertDialogue("one two three");
    flower.InsertDialogue("four");
    // The first line takes two calls and the second one. The fourth call finds nothing left and
    // ends the talk, shown here as an empty text.
    const std::vector<std::string> shown = {"one two", "three", "four", ""};
    for (const std::string& text : shown) {
        // Stands in for a tap; no frame is stepped, so the staged script adds no lines in between.
        flower.PlayDialogue();
        EXPECT_EQ(flower.isTalk() ? flower.speechText->text : "", text);
    }
}
