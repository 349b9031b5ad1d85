#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "tests/backend/FunnelFixture.h"

namespace {
using QuorPlayTimerTest = FunnelFixture;

TEST_F(QuorPlayTimerTest, CountsRealFrameTimeAcrossRunsButNotTheFirstFrameBack) {
    PlayerPrefs::Instance().SetFloat(QuorPlayTimer::KEY_TIMER, 30.0f);
    StartFunnel();
    EXPECT_FLOAT_EQ(QuorPlayTimer::PlayTime, 30.0f);
    // Game speed scales the game's time, not the play time.
    Time::SetTimeScale(2.0f);
    for (int frame = 0; frame < 4; ++frame) Engine::Step(0.5);
    EXPECT_FLOAT_EQ(QuorPlayTimer::PlayTime, 32.0f);
    EXPECT_FLOAT_EQ(QuorPlayTimer::SessionPlayTime, 2.0f);

    // Going to the background saves; the long first frame after the return is not counted.
    Application::RaisePause(true);
    EXPECT_FLOAT_EQ(PlayerPrefs::Instance().GetFloat(QuorPlayTimer::KEY_TIMER), 32.0f);
    Application::RaisePause(false);
    Engine::Step(600.0);
    EXPECT_FLOAT_EQ(QuorPlayTimer::PlayTime, 32.0f);
    Engine::Step(0.5);
    EXPECT_FLOAT_EQ(QuorPlayTimer::PlayTime, 32.5f);

    Application::RaiseFocus(false);
    Application::RaiseFocus(true);
    Engine::Step(100.0);
    Application::RaiseQuit();
    // The next launch goes on from the saved total, with a fresh session.
    Relaunch();
    StartFunnel();
    EXPECT_FLOAT_EQ(QuorPlayTimer::PlayTime, 32.5f);
    EXPECT_FLOAT_EQ(QuorPlayTimer::SessionPlayTime, 0.0f);
}
}  // namespace
