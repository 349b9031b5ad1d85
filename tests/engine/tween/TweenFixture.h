#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

// A clean world per test; Step runs frames of a fixed length, and warnings are caught to check refusals.
class TweenFixture : public testing::Test {
protected:
    void SetUp() override {
        Debug::SetConsole(false);
        Engine::Reset();
        handler = Debug::AddHandler([this](const std::string& message, const std::string&, LogType type) {
            if (type == LogType::Warning || type == LogType::Error) warnings.push_back(message);
        });
    }
    void TearDown() override {
        Debug::RemoveHandler(handler);
        Engine::Reset();
        Debug::ResetForTests();
    }

    static void Step(int frames = 1, double seconds = 0.25) {
        for (int i = 0; i < frames; ++i) Engine::Step(seconds);
    }

    std::vector<std::string> warnings;

private:
    int handler = 0;
};
