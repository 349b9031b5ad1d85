/*
 * Plays clips on SkeletonAnimator tracks and compares what the handlers told with an expected
 * list. MakeAnimator supplies an animator whose callbacks write to the fixture's log. Run steps
 * frames of 0.1 s unless given another length and returns the lines, prefixed with the frame
 * number counted from 1 within that call; TakeLog returns and empties what came outside Run. The
 * expected frames rest on the clips: attack lasts 0.6 s with its event at 0.3, idle 1 s with its
 * event at 0.5, run 0.4 s and pose 0.2 s.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "tests/engine/anim/AnimFixture.h"

namespace {
using SkeletonAnimatorTest = AnimFixture;

TEST_F(SkeletonAnimatorTest, EventsAndCompletionComeInTheFrameTheirTimeIsReached) {
    struct Case {
        double seconds;
        int frames;
        Told told;
    };
    // The frame that reaches a time tells it: with 0.25 s steps, 0.3 is passed at 0.5 in frame 2
    // and 0.6 at 0.75 in frame 3. A single 1 s frame tells both, event first. The first two rows
    // run one frame past the end to show that completion comes once.
    const Case cases[] = {
        {0.1, 7, {"3: event effect@0.3 attack", "6: complete attack"}},
        {0.05, 13, {"6: event effect@0.3 attack", "12: complete attack"}},
        {0.25, 4, {"2: event effect@0.3 attack", "3: complete attack"}},
        {1.0, 2, {"1: event effect@0.3 attack", "1: complete attack"}},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        SkeletonAnimator& animator = MakeAnimator();
        const auto entry = animator.SetAnimation(0, "attack", false);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(TakeLog(), (Told{"start attack"}));
        EXPECT_EQ(Run(c.frames, c.seconds), c.told) << c.seconds;
        // A finished entry stays current on its track, with its time held at the clip's length
        // even when 2 s have passed, as in the last case.
        EXPECT_TRUE(entry->IsComplete());
        EXPECT_FLOAT_EQ(entry->AnimationTime(), 0.6f);
        EXPECT_EQ(animator.CurrentAnimationName(), "attack");
    }
}

TEST_F(SkeletonAnimatorTest, EventsOfSeveralNamesComeInTimeOrderWithTheirTimes) {
    SkeletonAnimator& animator = MakeAnimator();
    animator.SetAnimation(0, "burst", false);
    TakeLog();
    // Frame 1 ends at 0.15 s and passes a; frame 2 ends at 0.3 s and passes both b and c, which
    // carry their own times, not the frame's.
    EXPECT_EQ(Run(3, 0.15), (Told{"1: event a@0.1 burst", "2: event b@0.2 burst", "2: event c@0.3 burst"}));
}

TEST_F(SkeletonAnimatorTest, ALoopingClipTellsItsEventsOncePerPassAndCompletesAtEveryPass) {
    SkeletonAnimator& animator = MakeAnimator();
    const auto idle = animator.SetAnimation(0, "idle", true);
    TakeLog();
    EXPECT_EQ(Run(25), (Told{"5: event step@0.5 idle", "10: complete idle", "15: event step@0.5 idle",
                             "20: complete idle", "25: event step@0.5 idle"}));

    // One long frame runs through every pass it spans.
    Engine::Step(2.6);
    // The track goes from 2.5 to 5.1 s: completions at 3, 4 and 5, steps at 3.5 and 4.5. The step
    // at 2.5 was told in frame 25 and is not repeated.
    EXPECT_EQ(TakeLog(),
              (Told{"complete idle", "event step@0.5 idle", "complete idle", "event step@0.5 idle", "complete idle"}));
    // AnimationTime is the place within the pass, TrackTime the total over the passes: 5.1 s is
    // 0.1 s into the sixth pass.
    EXPECT_NEAR(idle->AnimationTime(), 0.1f, 1e-4f);
    EXPECT_NEAR(idle->TrackTime(), 5.1f, 1e-4f);
}

TEST_F(SkeletonAnimatorTest, EntryHandlersHearBeforeTheAnimatorsAndEachPlayStartsBeforeTheOldOneEnds) {
    SkeletonAnimator& animator = MakeAnimator();
    const auto attack = animator.SetAnimation(0, "attack", false);
    attack->onEvent.Add([this](TrackEntry&, const AnimationEvent& event) { log.push_back("own " + event.name); });
    attack->onComplete.Add([this](TrackEntry& entry) { log.push_back("own complete " + entry.AnimationName()); });
    attack->onEnd.Add([this](TrackEntry&) { log.push_back("own end"); });
    animator.SetAnimation(1, "run");
    TakeLog();

    EXPECT_EQ(Run(6), (Told{"3: own effect", "3: event effect@0.3 attack", "4: complete run", "6: own complete attack",
                            "6: complete attack"}));
    animator.SetAnimation(0, "idle");
    EXPECT_EQ(TakeLog(), (Told{"start idle", "own end", "end attack"}));
    EXPECT_TRUE(animator.GetCurrent(0)->loop);
    EXPECT_EQ(animator.GetCurrent(1)->AnimationName(), "run");

    // Clearing tells the ends in track order. Afterwards an empty track answers with null and an
    // empty name.
    animator.ClearTracks();
    EXPECT_EQ(TakeLog(), (Told{"end idle", "end run"}));
    EXPECT_FALSE(animator.HasTracks());
    EXPECT_EQ(animator.GetCurrent(0), nullptr);
    EXPECT_EQ(animator.CurrentAnimationName(1), "");
    // The attack entry, still held, hears nothing more.
    EXPECT_EQ(Run(10), Told{});
}

TEST_F(SkeletonAnimatorTest, QueuedAnimationsTakeOverAtTheirTime) {
    struct Case {
        const char* what;
        std::function<void(SkeletonAnimator&)> play;
        double seconds;
        int frames;
        Told told;
    };
    // Delay 0 means the end of the clip before: attack ends at 0.6 s, so pose starts in frame 6
    // and completes in frame 8. A positive delay counts from that clip's start, a negative one
    // back from its end: 0.6 - 0.1 = 0.5 s, frame 5. A clip cut off this way tells its end but no
    // completion.
    const Case cases[] = {
        {"after a clip played once",
         [](SkeletonAnimator& a) {
             a.SetAnimation(0, "attack", false);
             a.AddAnimation(0, "pose", false, 0.0f);
         },
         0.1,
         9,
         {"3: event effect@0.3 attack", "6: complete attack", "6: start pose", "6: end attack", "8: complete pose"}},
        {"the rest of the frame goes to the next clip",
         [](SkeletonAnimator& a) {
             a.SetAnimation(0, "attack", false);
             a.AddAnimation(0, "pose", false, 0.0f);
         },
         0.25,
         4,
         {"2: event effect@0.3 attack", "3: complete attack", "3: start pose", "3: end attack", "4: complete pose"}},
        {"a delay counts from the start of the clip before",
         [](SkeletonAnimator& a) {
             a.SetAnimation(0, "attack", false);
             a.AddAnimation(0, "pose", false, 0.2f);
         },
         0.1,
         5,
         {"2: start pose", "2: end attack", "4: complete pose"}},
        {"a negative delay cuts the clip before short",
         [](SkeletonAnimator& a) {
             a.SetAnimation(0, "attack", false);
             a.AddAnimation(0, "pose", false, -0.1f);
         },
         0.1,
         8,
         {"3: event effect@0.3 attack", "5: start pose", "5: end attack", "7: complete pose"}},
        {"one after another",
         [](SkeletonAnimator& a) {
             // Queued entries wait in line: the poses fill 0 to 0.2 and 0.2 to 0.4 s, attack
             // starts at 0.4 and its event falls at 0.7 s, frame 7.
             a.SetAnimation(0, "pose", false);
             a.AddAnimation(0, "pose", false, 0.0f);
             a.AddAnimation(0, "attack", false, 0.0f);
         },
         0.1,
         8,
         {"2: complete pose", "2: start pose", "2: end pose", "4: complete pose", "4: start attack", "4: end pose",
          "7: event effect@0.3 attack"}},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        SkeletonAnimator& animator = MakeAnimator();
        c.play(animator);
        TakeLog();
        EXPECT_EQ(Run(c.frames, c.seconds), c.told) << c.what;
    }
}

TEST_F(SkeletonAnimatorTest, QueuedAfterALoopItTakesOverAtTheEndOfTheCurrentPass) {
    SkeletonAnimator& animator = MakeAnimator();
    animator.SetAnimation(0, "idle", true);
    Run(12);
    // The loop stands at 1.2 s, in its second pass, so delay 0 means 2.0 s, 8 frames on. The
    // attack's event follows 3 frames later, in frame 11.
    animator.AddAnimation(0, "attack", false, 0.0f);
    TakeLog();
    EXPECT_EQ(Run(11), (Told{"3: event step@0.5 idle", "8: complete idle", "8: start attack", "8: end idle",
                             "11: event effect@0.3 attack"}));
}

TEST_F(SkeletonAnimatorTest, AddedToAnEmptyTrackItStartsNowAndPlaysAfterItsDelay) {
    SkeletonAnimator& animator = MakeAnimator();
    // With nothing before it the entry is current and tells its start immediately, yet its time
    // waits out the delay: 0.3 s plus pose's 0.2 s is frame 5.
    const auto pose = animator.AddAnimation(1, "pose", false, 0.3f);
    EXPECT_EQ(TakeLog(), (Told{"start pose"}));
    EXPECT_EQ(animator.GetCurrent(1), pose);
    EXPECT_EQ(Run(6), (Told{"5: complete pose"}));
}

TEST_F(SkeletonAnimatorTest, TimeScalesSetTheSpeedAndZeroHoldsEverything) {
    struct Case {
        const char* what;
        float gameScale;
        float animatorScale;
        float entryScale;
        Told told;
    };
    // The three scales multiply onto the 0.1 s frame: at double speed attack stands at 0.4 s in
    // frame 2 and 0.6 s in frame 3; at half speed six frames make 0.3 s, enough for the event
    // alone.
    const Case cases[] = {
        {"game paused", 0.0f, 1.0f, 1.0f, {}},
        {"animator held", 1.0f, 0.0f, 1.0f, {}},
        {"entry held", 1.0f, 1.0f, 0.0f, {}},
        {"entry at double speed", 1.0f, 1.0f, 2.0f, {"2: event effect@0.3 attack", "3: complete attack"}},
        {"animator at half speed", 1.0f, 0.5f, 1.0f, {"6: event effect@0.3 attack"}},
        {"game at double speed", 2.0f, 1.0f, 1.0f, {"2: event effect@0.3 attack", "3: complete attack"}},
        // The pause claim's near-stop, made up for by the animator as a paused-but-moving widget does.
        {"near-stop made up", 0.000001f, 1000000.0f, 1.0f, {"3: event effect@0.3 attack", "6: complete attack"}},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        Time::SetTimeScale(c.gameScale);
        SkeletonAnimator& animator = MakeAnimator();
        animator.timeScale = c.animatorScale;
        animator.SetAnimation(0, "attack", false)->timeScale = c.entryScale;
        TakeLog();
        EXPECT_EQ(Run(6), c.told) << c.what;
    }
    Engine::Reset();
    Time::SetTimeScale(0.0f);
    SkeletonAnimator& animator = MakeAnimator();
    animator.SetAnimation(0, "attack", false);
    Run(10);
    Time::SetTimeScale(1.0f);
    TakeLog();
    EXPECT_EQ(Run(3), (Told{"3: event effect@0.3 attack"}));
}

// Destroys the animator's object in its Update, in the frame given.
struct Killer : Behaviour {
    GameObject* victim = nullptr;
    int64_t frame = 0;
    void Update() override {
        // The test for equality limits Destroy to one frame, so the plain pointer is not used
        // again once the victim has been freed at that frame's end.
        if (Time::frameCount() == frame) Object::Destroy(victim);
    }
};

TEST_F(SkeletonAnimatorTest, ADestroyedAnimatorTellsNothingAfterwards) {
    SkeletonAnimator& between = MakeAnimator("between");
    between.SetAnimation(0, "attack", false);
    Run(2);
    TakeLog();
    Object::Destroy(between.gameObject());
    // The object is marked but stays allocated until the frame ends, so the reference can still be
    // used here.
    between.ClearTracks();
    EXPECT_EQ(Run(8), Told{});

    // Destroyed earlier in the frame its event would have come in.
    Killer& killer = GameObject::Create("killer").AddComponent<Killer>();
    SkeletonAnimator& inFrame = MakeAnimator("inFrame");
    killer.victim = &inFrame.gameObject();
    killer.frame = Time::frameCount() + 3;
    inFrame.SetAnimation(0, "attack", false);
    TakeLog();
    EXPECT_EQ(Run(8), Told{});

    // Destroyed by its own event handler: later handlers and the completion of that frame hear nothing.
    SkeletonAnimator& itself = MakeAnimator("itself");
    // MakeAnimator added the fixture's handler first, so the event is logged before this one
    // destroys the object. The 1 s frame also spans the completion at 0.6 s, which must then stay
    // untold.
    itself.onEvent.Add([&itself](TrackEntry&, const AnimationEvent&) { Object::Destroy(itself.gameObject()); });
    itself.onEvent.Add([this](TrackEntry&, const AnimationEvent&) { log.push_back("after"); });
    itself.SetAnimation(0, "attack", false);
    TakeLog();
    EXPECT_EQ(Run(3, 1.0), (Told{"1: event effect@0.3 attack"}));
}

TEST_F(SkeletonAnimatorTest, AnUnknownNameWarnsAndChangesNothing) {
    SkeletonAnimator& animator = MakeAnimator();
    animator.SetAnimation(0, "attack", false);
    TakeLog();

    EXPECT_EQ(animator.SetAnimation(0, "dance", true), nullptr);
    EXPECT_EQ(animator.AddAnimation(0, "dance", false, 0.0f), nullptr);
    EXPECT_EQ(animator.SetAnimation(-1, "idle", true), nullptr);
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("no animation \"dance\" in \"tester\""), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[2].find("no track -1"), std::string::npos) << warnings[2];
    EXPECT_EQ(TakeLog(), Told{});
    EXPECT_EQ(animator.CurrentAnimationName(), "attack");
    EXPECT_EQ(Run(3), (Told{"3: event effect@0.3 attack"}));

    SkeletonAnimator& bare = GameObject::Create("bare").AddComponent<SkeletonAnimator>();
    EXPECT_EQ(bare.SetAnimation(0, "idle", true), nullptr);
    EXPECT_FALSE(bare.SetSkeletonData("no such owner"));
    EXPECT_NE(warnings.back().find("no owner \"no such owner\""), std::string::npos) << warnings.back();
    EXPECT_EQ(bare.skeletonData(), nullptr);
}

TEST_F(SkeletonAnimatorTest, AHandlerThatPlaysSomethingNewEndsTheOldEntryAndTheNewOneMovesFromTheNextFrame) {
    SkeletonAnimator& animator = MakeAnimator();
    // A puppy's swing goes back to idle when it completes.
    animator.onComplete.Add([&animator](TrackEntry& entry) {
        if (entry.AnimationName() == "attack") animator.SetAnimation(0, "idle", true);
    });
    animator.SetAnimation(0, "attack", false);
    TakeLog();
    // Idle starts in frame 6 but gets none of that frame's time, so its step comes five frames
    // later, in frame 11.
    EXPECT_EQ(Run(11, 0.1), (Told{"3: event effect@0.3 attack", "6: complete attack", "6: start idle", "6: end attack",
                                  "11: event step@0.5 idle"}));

    // Replaced at its event, the swing never completes.
    animator.onEvent.Add([&animator](TrackEntry& entry, const AnimationEvent&) {
        if (entry.AnimationName() == "attack") animator.SetAnimation(0, "run", true);
    });
    animator.SetAnimation(0, "attack", false);
    TakeLog();
    // After the event 0.7 s of the frame remain, enough for a whole 0.4 s pass of run, yet no
    // completion of run is told.
    EXPECT_EQ(Run(1, 1.0), (Told{"1: event effect@0.3 attack", "1: start run", "1: end attack"}));
}

TEST_F(SkeletonAnimatorTest, AHiddenAnimatorStandsStillAndPlaysFromTheMomentItIsShown) {
    SkeletonAnimator& animator = MakeAnimator();
    animator.gameObject().SetActive(false);
    // An inactive object still accepts an animation and tells its start; it is the passing of time
    // that stops.
    animator.SetAnimation(0, "attack", false);
    EXPECT_EQ(TakeLog(), (Told{"start attack"}));
    EXPECT_EQ(Run(5), Told{});
    animator.gameObject().SetActive(true);
    EXPECT_EQ(Run(3), (Told{"3: event effect@0.3 attack"}));
    // Disabling the component holds the time as well: attack stands at 0.3 s, and five more frames
    // would otherwise complete it.
    animator.SetEnabled(false);
    EXPECT_EQ(Run(5), Told{});
}

TEST_F(SkeletonAnimatorTest, RebuildDropsTracksAndHandlersWithoutTellingAnyone) {
    SkeletonAnimator& animator = MakeAnimator();
    const auto attack = animator.SetAnimation(0, "attack", false);
    attack->onEnd.Add([this](TrackEntry&) { log.push_back("own end"); });
    animator.AddAnimation(0, "pose", false, 0.0f);
    TakeLog();

    animator.Rebuild();
    EXPECT_FALSE(animator.HasTracks());
    EXPECT_EQ(TakeLog(), Told{});
    EXPECT_EQ(Run(8), Told{});
    // The log stays empty here because Rebuild removed the fixture's handlers too; anyone who
    // wants to listen after a Rebuild has to add handlers again. The skeleton data is kept.
    animator.SetAnimation(0, "attack", false);
    EXPECT_EQ(Run(8), Told{});
    EXPECT_EQ(animator.skeletonData(), skeleton.get());
}

TEST_F(SkeletonAnimatorTest, ALoopTurnedOffEndsAfterItsCurrentPass) {
    SkeletonAnimator& animator = MakeAnimator();
    // Left out, the loop argument falls back to the clip's own setting: true for run, false for
    // attack.
    const auto run = animator.SetAnimation(0, "run");
    EXPECT_TRUE(run->loop);
    EXPECT_FALSE(animator.SetAnimation(1, "attack")->loop);
    animator.ClearTrack(1);
    TakeLog();
    Run(6);
    // At 0.6 s the track is 0.2 s into its second pass. That pass plays out to 0.8 s, frame 2, and
    // the time then holds at 0.4 s.
    run->loop = false;
    EXPECT_EQ(Run(10), (Told{"2: complete run"}));
    EXPECT_FLOAT_EQ(run->AnimationTime(), 0.4f);
}
}  // namespace
