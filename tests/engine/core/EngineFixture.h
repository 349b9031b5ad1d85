#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "tests/engine/core/HookRecorder.h"

using Log = std::vector<std::string>;

// A clean world per test, freed again afterwards so the sanitizers see every object go.
class EngineFixture : public testing::Test {
protected:
    void SetUp() override {
        Debug::SetConsole(false);
        Engine::Reset();
        HookRecorder::log.clear();
    }
    void TearDown() override {
        Engine::Reset();
        HookRecorder::log.clear();
        Debug::ResetForTests();
    }

    static void Step(int frames = 1, double seconds = 0.1) {
        for (int i = 0; i < frames; ++i) Engine::Step(seconds);
    }
    static Log TakeLog() { return std::exchange(HookRecorder::log, {}); }
};
