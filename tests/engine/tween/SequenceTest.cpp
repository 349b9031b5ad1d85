/*
 * Plays sequences frame by frame and compares the floats they drive with values worked out by
 * hand. Tweens are placed on a timeline by Append, Join and InsertCallback, then Step advances the
 * engine, by 0.25 s unless a test says otherwise. The callbacks write to locals of the test, which
 * therefore have to outlive the frames being run. Refusals are seen through the fixture's list of
 * warnings.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/Sequence.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {
using SequenceTest = TweenFixture;

// Both lambdas hold a reference, so the float must outlive the tween. Linear easing keeps the
// expected values plain fractions of the elapsed time.
Tween Linear(float& value, float end, float duration) {
    return Tween::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration).SetEase(Ease::Linear);
}
}  // namespace

TEST_F(SequenceTest, AppendedTweensTakeTheirStartWhenTheirTurnComes) {
    float x = 0.0f;
    int completed = 0;
    Sequence sequence = Sequence::Create();
    sequence.Append(Linear(x, 1.0f, 0.5f)).Append(Linear(x, 0.5f, 0.5f));
    sequence.OnComplete([&completed] { ++completed; });
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);

    std::vector<float> seen;
    for (int i = 0; i < 5; ++i) {
        Step();
        seen.push_back(x);
    }
    // Two frames take x from 0 to 1. The second tween then reads 1 as its start and passes 0.75 on
    // the way to 0.5; had it read x when appended, it would have run from 0. The fifth frame
    // changes nothing.
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f, 0.75f, 0.5f, 0.5f}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, InsertedCallbackRunsInTheFrameTheTimelinePassesItsTime) {
    float x = 0.0f;
    float y = 0.0f;
    std::vector<float> xAtCallback;
    Sequence sequence = Sequence::Create();
    // The tween ends at 1.0 s, but Join lines up with the item added last, the callback at 0.6 s,
    // so y runs from 0.6 to 1.1 s and sets the total length.
    sequence.Append(Linear(x, 1.0f, 1.0f))
        .InsertCallback(0.6f, [&] { xAtCallback.push_back(x); })
        .Join(Linear(y, 2.0f, 0.5f));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.1f) << "the joined tween starts at the callback's time";

    Step(2);
    EXPECT_TRUE(xAtCallback.empty());
    EXPECT_EQ(y, 0.0f);
    // The timeline goes from 0.5 to 0.75 s and passes 0.6 s on the way. The callback sees x at the
    // frame's end, 0.75, and y has played 0.15 of its 0.5 s: 2 * 0.3 = 0.6.
    Step();
    EXPECT_EQ(xAtCallback, (std::vector<float>{0.75f})) << "after the tween that started earlier moved";
    EXPECT_NEAR(y, 0.6f, 1e-5f);
    Step(3);
    EXPECT_EQ(xAtCallback.size(), 1u);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 2.0f);
}

TEST_F(SequenceTest, CallbackAtATweensEndSeesItsEndValue) {
    float scale = 1.0f;
    std::vector<float> atClose;
    Sequence close = Sequence::Create();
    close.Append(Linear(scale, 0.3f, 0.3f)).InsertCallback(0.3f, [&] { atClose.push_back(scale); });
    Step(2, 0.1);
    EXPECT_TRUE(atClose.empty());
    // The third tenth brings the timeline to 0.3 s, where the tween ends and the callback is due
    // in the same frame. The tween's last write has to come first, or the callback would record an
    // earlier scale.
    Step(1, 0.1);
    ASSERT_EQ(atClose.size(), 1u);
    EXPECT_FLOAT_EQ(atClose[0], 0.3f);
}

TEST_F(SequenceTest, KilledSequenceRunsNothingMore) {
    // A notice slides in, and a callback at 3 s starts its exit; a second notice at 1 s replaces the first.
    float y = 1800.0f;
    int exits[2] = {0, 0};
    // Putting y back to 1800 before building the sequence gives the replacement its full slide,
    // since the start is read when the tween begins.
    const auto slide = [&](int which) {
        y = 1800.0f;
        Sequence notice = Sequence::Create();
        notice.Append(Linear(y, 580.0f, 0.3f)).InsertCallback(3.0f, [&exits, which] { ++exits[which]; });
        notice.SetClock(TweenClock::Unscaled);
        return notice;
    };
    Sequence first = slide(0);
    Step(4);
    EXPECT_EQ(y, 580.0f);
    first.Kill();
    Sequence second = slide(1);
    EXPECT_EQ(y, 1800.0f);
    // The second notice is now at 2.5 s, short of its exit. The first would be at 3.5 s, so a
    // callback that survived Kill would have counted by now.
    Step(10);
    EXPECT_EQ(exits[0], 0);
    EXPECT_EQ(exits[1], 0);
    Step(4);
    EXPECT_EQ(exits[0], 0) << "the first notice's exit never happens";
    EXPECT_EQ(exits[1], 1);
}

TEST_F(SequenceTest, PlaysOnItsOwnClockAndRepeatsItsCallbacks) {
    float x = 0.0f;
    int ticks = 0;
    int completed = 0;
    Sequence loop = Sequence::Create();
    // The child asks for the scaled clock, yet the sequence's unscaled clock drives it; otherwise
    // x would stand still once the time scale is 0.
    loop.Append(Linear(x, 1.0f, 0.5f).SetClock(TweenClock::Scaled)).InsertCallback(0.25f, [&ticks] { ++ticks; });
    loop.SetClock(TweenClock::Unscaled).SetLoops(3).OnComplete([&completed] { ++completed; });
    Time::SetTimeScale(0.0f);
    // One loop lasts 0.5 s, or two frames. Five frames reach 1.25 s: the callback has run at 0.25,
    // 0.75 and 1.25 s, and the third loop is half done.
    Step(5);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(x, 0.5f) << "the third loop started again from 0";
    EXPECT_EQ(completed, 0);
    Step();
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(SequenceTest, RefusesWhatItCannotPlay) {
    float x = 0.0f;
    Tween started = Linear(x, 1.0f, 1.0f);
    Tween shared = Linear(x, 1.0f, 2.0f);
    Sequence other = Sequence::Create();
    other.Append(shared);
    Step();
    Tween endless = Linear(x, 1.0f, 1.0f).SetLoops(-1);

    Sequence sequence = Sequence::Create();
    // Four refusals, one warning for each: a tween already playing, one that loops for ever and so
    // has no end to append after, one owned by another sequence, and the sequence itself. None of
    // them adds to the duration.
    sequence.Append(started).Append(endless).Append(shared).Append(sequence);
    EXPECT_EQ(warnings.size(), 4u);
    EXPECT_EQ(sequence.Duration(), 0.0f);
    shared.SetDelay(1.0f);
    EXPECT_EQ(warnings.size(), 5u) << "a tween in a sequence keeps its timing";
    EXPECT_FLOAT_EQ(other.Duration(), 2.0f);

    // The interval gives the sequence something to play, so the next frame starts it. The later
    // Append and AppendCallback are then both refused, taking the warnings from 5 to 7.
    sequence.AppendInterval(1.0f);
    Step();
    sequence.Append(Linear(x, 2.0f, 1.0f)).AppendCallback([] {});
    EXPECT_EQ(warnings.size(), 7u) << "nothing joins a sequence that has started";
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
}
