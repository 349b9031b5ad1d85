/*
 * Follows single tweens through their life: start, delay, loops, pause, restart, completion and
 * death by Kill or with their target. A tween reads its start through a getter and writes through
 * a setter, and the engine moves it once per Step, by 0.25 s unless stated. Tween objects act as
 * handles, so the tests can ask about a tween after it has ended. Most tests use linear easing so
 * that frame values can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {
using TweenTest = TweenFixture;

// A value on a component, counting the writes a tween makes to it.
struct Holder : Behaviour {
    float value = 0.0f;
    // Shows that the tween really ran before its target is destroyed; without that, a tween that
    // never started would pass the test too.
    int writes = 0;
};

// Tweens its own value in its first Update, in the middle of a frame.
struct LateStarter : Behaviour {
    float value = 0.0f;
    bool made = false;
    void Update() override {
        // Update runs again in later frames, and a second tween would start from the value reached
        // so far and compete with the first.
        if (made) return;
        made = true;
        Tween::To([this] { return value; }, [this](float v) { value = v; }, 4.0f, 1.0f).SetEase(Ease::Linear);
    }
};

// Leaves the easing at its default, OutQuad, so tests that expect evenly spaced values set
// Ease::Linear themselves. The float is held by reference and must outlive the tween.
Tween FloatTween(float& value, float end, float duration) {
    return Tween::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
}

// Steps the engine itself and records the value after each frame. The reference matters: a copy
// would never show what the tween writes.
std::vector<float> ValuesOverFrames(const float& value, int frames, double seconds = 0.25) {
    std::vector<float> seen;
    for (int i = 0; i < frames; ++i) {
        Engine::Step(seconds);
        seen.push_back(value);
    }
    return seen;
}
}  // namespace

TEST_F(TweenTest, PlaysFromItsStartToItsEndAndCompletesOnce) {
    float x = 0.0f;
    int completed = 0;
    Tween tween = FloatTween(x, 8.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&completed] { ++completed; });
    EXPECT_TRUE(tween.IsActive());
    // A quarter of the way per frame: 8 * 0.25 = 2. The fifth frame shows that a finished tween
    // neither moves on nor completes again.
    EXPECT_EQ(ValuesOverFrames(x, 5), (std::vector<float>{2, 4, 6, 8, 8}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(TweenManager::Instance().Count(), 0) << "freed once complete";

    float y = 0.0f;
    FloatTween(y, 8.0f, 1.0f);
    Step(2);
    EXPECT_FLOAT_EQ(y, 6.0f) << "OutQuad by default: three quarters of the way at half time";
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsTakenWhenItBegins) {
    float x = 0.0f;
    FloatTween(x, 10.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
    Step();
    EXPECT_EQ(x, 0.0f);
    // Changed halfway through the delay. The next frame uses up the delay and leaves 4; the tween
    // then runs from 4 to 10 in two frames, through 7. A start read at creation would have given 5
    // instead of 7.
    x = 4.0f;
    EXPECT_EQ(ValuesOverFrames(x, 3), (std::vector<float>{4, 7, 10}));
}

TEST_F(TweenTest, UnscaledTweenPlaysThroughAPauseWhileTheScaledOneWaits) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    int done = 0;
    FloatTween(scaled, 1.0f, 0.5f).OnComplete([&done] { ++done; });
    // Adding 10 here and 1 above tells the two callbacks apart: 10 means that just the unscaled
    // tween has completed, 11 that each has completed once.
    FloatTween(unscaled, 1.0f, 0.5f).SetClock(TweenClock::Unscaled).OnComplete([&done] { done += 10; });
    Time::SetTimeScale(0.0f);
    Step(3);
    EXPECT_EQ(unscaled, 1.0f);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(done, 10);

    Time::SetTimeScale(1.0f);
    Step(2);
    EXPECT_EQ(scaled, 1.0f);
    EXPECT_EQ(done, 11);
}

TEST_F(TweenTest, KillStopsItWhereItStandsUnlessAskedToComplete) {
    float a = 0.0f;
    float b = 0.0f;
    int completed = 0;
    Tween stopped = FloatTween(a, 8.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&completed] { ++completed; });
    Tween finished = FloatTween(b, 8.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&completed] { completed += 10; });
    Step();
    // A copy refers to the same tween, so killing it also makes the original handle inactive.
    Tween copy = stopped;
    copy.Kill();
    // Kill(true) writes the end value, 8, and runs OnComplete, while a plain Kill leaves a at the
    // 2 it had reached and calls nothing. The total of 10 shows that one callback ran, and which.
    finished.Kill(true);
    EXPECT_FALSE(stopped.IsActive());
    EXPECT_EQ(a, 2.0f);
    EXPECT_EQ(b, 8.0f);
    EXPECT_EQ(completed, 10);

    Step(4);
    stopped.Kill(true);
    EXPECT_EQ(a, 2.0f) << "a dead tween ignores everything";
    EXPECT_EQ(completed, 10);
}

TEST_F(TweenTest, DiesWithItsTargetWithoutCallingBack) {
    // Each case pairs a way to build the animation with a way to destroy its target, so both go
    // through the same checks.
    struct Case {
        const char* label;
        std::function<Tween(Holder&, int& callbacks)> make;
        std::function<void(Holder&)> destroy;
    };
    const auto tween = [](Holder& holder, int& callbacks) {
        Holder* h = &holder;
        // The closures keep a raw pointer to the component. SetTarget is what ends the tween when
        // the component goes; without it the setter would write to a destroyed Holder.
        return Tween::To([h] { return h->value; },
                         [h](float v) {
                             h->value = v;
                             ++h->writes;
                         },
                         1.0f, 1.0f)
            .SetTarget(holder)
            .OnComplete([&callbacks] { ++callbacks; });
    };
    const auto sequence = [tween](Holder& holder, int& callbacks) -> Tween {
        Sequence s = Sequence::Create();
        // Both callbacks lie beyond the single frame played before the destruction, at 0.75 s and
        // at the tween's end at 1 s, so any count above 0 comes from a dead target.
        s.Append(tween(holder, callbacks)).InsertCallback(0.75f, [&callbacks] { ++callbacks; });
        s.SetTarget(holder);
        return s;
    };
    const Case cases[] = {
        {"tween, object destroyed", tween, [](Holder& h) { Object::Destroy(h.gameObject()); }},
        {"tween, component destroyed", tween, [](Holder& h) { Object::Destroy(h); }},
        {"sequence, object destroyed", sequence, [](Holder& h) { Object::Destroy(h.gameObject()); }},
    };
    for (const Case& c : cases) {
        Holder& holder = GameObject::Create("Holder").AddComponent<Holder>();
        int callbacks = 0;
        Tween made = c.make(holder, callbacks);
        Step();
        const int writes = holder.writes;
        EXPECT_GT(writes, 0) << c.label;
        c.destroy(holder);
        // Checked before the next Step: the tween has to end at once, not when the engine next
        // updates it.
        EXPECT_FALSE(made.IsActive()) << c.label;
        // Six frames are 1.5 s, past the time at which either callback would have run.
        Step(6);
        EXPECT_EQ(callbacks, 0) << c.label;
    }
}

TEST_F(TweenTest, MadeDuringAFrameItFirstMovesInTheNext) {
    auto& starter = GameObject::Create("Starter").AddComponent<LateStarter>();
    Step();
    EXPECT_TRUE(starter.made);
    // The tween was made inside this frame's Update, and its time has not begun yet. In the next
    // frame it gets the full 0.25 s: 4 * 0.25 = 1.
    EXPECT_EQ(starter.value, 0.0f);
    Step();
    EXPECT_EQ(starter.value, 1.0f) << "the whole of the next frame's time";
}

TEST_F(TweenTest, LoopsGoBackAndForthOrForEver) {
    float x = 0.0f;
    int completed = 0;
    FloatTween(x, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&completed] {
        ++completed;
    });
    // The second loop runs backwards, so the tween ends at 0, where it began, and completes once
    // after both loops, not at the turn.
    EXPECT_EQ(ValuesOverFrames(x, 5), (std::vector<float>{0.5f, 1.0f, 0.5f, 0.0f, 0.0f}));
    EXPECT_EQ(completed, 1);

    float pulse = 1.0f;
    Tween endless =
        FloatTween(pulse, 1.05f, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&completed] { ++completed; });
    // 41 frames are 10.25 s, or 20 loops and half of a forward one, so pulse is about 1 + 0.05 *
    // 0.75 = 1.0375. An even number of frames would end on 1 or 1.05 and fail the strict
    // comparisons below.
    Step(41);
    EXPECT_TRUE(endless.IsActive());
    EXPECT_EQ(completed, 1);
    // The duration is that of one loop, which stays finite even when the loops do not end.
    EXPECT_FLOAT_EQ(endless.Duration(), 0.5f);
    EXPECT_GT(pulse, 1.0f);
    EXPECT_LT(pulse, 1.05f);
}

TEST_F(TweenTest, KeptTweenRestartsFromItsStartValue) {
    float x = 2.0f;
    int completed = 0;
    Tween kept =
        FloatTween(x, 4.0f, 0.5f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&completed] { ++completed; });
    // Two frames finish it and the third finds it idle. With auto-kill off it stays active, which
    // is what lets Restart work afterwards.
    Step(3);
    EXPECT_TRUE(kept.IsActive());
    EXPECT_TRUE(kept.IsComplete());
    EXPECT_FALSE(kept.IsPlaying());

    kept.Restart();
    EXPECT_EQ(x, 2.0f) << "back to the start at once";
    EXPECT_EQ(ValuesOverFrames(x, 2), (std::vector<float>{3.0f, 4.0f}));
    // A restarted tween completes afresh, so OnComplete has now run twice.
    EXPECT_EQ(completed, 2);
}

TEST_F(TweenTest, PauseHoldsItAndPlayGoesOn) {
    float x = 0.0f;
    Tween tween = FloatTween(x, 4.0f, 1.0f).SetEase(Ease::Linear);
    Step();
    tween.Pause();
    // Time spent paused is not made up later: after Play, one frame moves x by 1, from 1 to 2.
    Step(2);
    EXPECT_EQ(x, 1.0f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Step();
    EXPECT_EQ(x, 2.0f);
}

TEST_F(TweenTest, ZeroDurationEndsOnItsFirstFrameAndAMissingSetterMakesNothing) {
    float x = 0.0f;
    int completed = 0;
    FloatTween(x, 3.0f, 0.0f).OnComplete([&completed] { ++completed; });
    Step();
    EXPECT_EQ(x, 3.0f);
    EXPECT_EQ(completed, 1);

    // An empty std::function would throw when called, so To refuses it up front with a warning and
    // returns an inactive handle. Calls chained on that handle do nothing and add no further
    // warning.
    Tween none = Tween::To([] { return 0.0f; }, std::function<void(float)>{}, 1.0f, 1.0f);
    EXPECT_FALSE(none.IsActive());
    none.SetEase(Ease::Linear).Kill(true);
    EXPECT_EQ(warnings.size(), 1u);
}
