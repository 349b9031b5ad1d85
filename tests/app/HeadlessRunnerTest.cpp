#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

TEST(HeadlessRunner, FrameHooksRunAroundEachStepAndOnceAtTheStop) {
    Engine::Reset();
    RunOptions options;
    options.fast = true;
    options.seconds = 3 * HeadlessRunner::FrameSeconds;
    HeadlessRunner runner(options);
    std::vector<std::string> calls;
    runner.SetFrameHooks({[&] { calls.push_back("before " + std::to_string(Time::frameCount())); },
                          [&] { calls.push_back("after " + std::to_string(Time::frameCount())); },
                          [&] { calls.push_back("stop " + std::to_string(Time::frameCount())); }});
    EXPECT_EQ(runner.Run(), 0);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"before 0", "after 1", "before 1", "after 2", "before 2", "after 3", "stop 3"}))
        << "the stop sees the last frame, when the seconds are up";
    Engine::Reset();
}
