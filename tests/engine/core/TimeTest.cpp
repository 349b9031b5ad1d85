/*
 * Steps the engine with chosen frame lengths and checks the scaled and unscaled clocks, the frame
 * count and the reset. The scale in force when a frame begins fixes that frame's delta, and time()
 * adds up those deltas.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "tests/engine/core/EngineFixture.h"

namespace {
using TimeTest = EngineFixture;

// Changes the time scale in the middle of a frame and notes what that frame saw.
struct ScaleChanger : Behaviour {
    // No real delta is negative, so -1 left here would show that Update never ran.
    float seenDelta = -1.0f;
    void Update() override {
        Time::SetTimeScale(0.25f);
        seenDelta = Time::deltaTime();
    }
};
}  // namespace

TEST_F(TimeTest, ScaledClocksFollowTheScaleAndUnscaledOnesDoNot) {
    struct Frame {
        float scale;
        double seconds;
        float delta;
        double time, unscaledTime;
    };
    // Times are running totals. In the second row 0.5 * 0.2 gives a delta of 0.1, so time goes
    // from 0.1 to 0.2 while unscaled time goes from 0.1 to 0.3.
    const Frame frames[] = {
        {1.0f, 0.1, 0.1f, 0.1, 0.1},
        {0.5f, 0.2, 0.1f, 0.2, 0.3},
        {0.0f, 0.5, 0.0f, 0.2, 0.8},
        {2.0f, 0.1, 0.2f, 0.4, 0.9},
    };
    int64_t frame = 0;
    for (const Frame& f : frames) {
        Time::SetTimeScale(f.scale);
        Engine::Step(f.seconds);
        ++frame;
        EXPECT_FLOAT_EQ(Time::deltaTime(), f.delta) << "frame " << frame;
        EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), static_cast<float>(f.seconds));
        EXPECT_NEAR(Time::time(), f.time, 1e-9);
        EXPECT_NEAR(Time::unscaledTime(), f.unscaledTime, 1e-9);
        EXPECT_NEAR(Time::realtimeSinceStartup(), f.unscaledTime, 1e-9);
        EXPECT_EQ(Time::frameCount(), frame);
    }
}

TEST_F(TimeTest, ScaleSetDuringAFrameGovernsTheNextOne) {
    ScaleChanger& changer = GameObject::Create("Changer").AddComponent<ScaleChanger>();
    // The first frame runs at scale 1 and adds 1.0; the second runs at 0.25 and adds 0.25.
    Step(2, 1.0);
    EXPECT_FLOAT_EQ(changer.seenDelta, 0.25f);
    EXPECT_NEAR(Time::time(), 1.25, 1e-9);
}

TEST_F(TimeTest, NegativeInputsCountAsZeroAndResetRestoresDefaults) {
    Time::SetTimeScale(-1.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Time::SetTimeScale(1.0f);
    // A negative length advances no clock but still counts as a frame.
    Engine::Step(-0.5);
    EXPECT_EQ(Time::unscaledDeltaTime(), 0.0f);
    EXPECT_EQ(Time::frameCount(), 1);

    // Values other than the defaults, so the reset has something to undo.
    Time::SetTimeScale(3.0f);
    Time::SetFixedDeltaTime(0.01f);
    Engine::Reset();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::time(), 0.0);
}
