#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "tests/engine/core/EngineFixture.h"

namespace {
using InputTest = EngineFixture;

// Notes the frames in which the back key reads as down; presses it itself in frame pressAt.
struct BackKeyReader : Behaviour {
    std::vector<int64_t> downFrames;
    int64_t pressAt = -1;
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Escape)) downFrames.push_back(Time::frameCount());
        if (Time::frameCount() == pressAt) Input::PressKey(KeyCode::Escape);
    }
};
}  // namespace

TEST_F(InputTest, BackKeyIsDownForTheOneFrameAfterThePress) {
    BackKeyReader& reader = GameObject::Create("Reader").AddComponent<BackKeyReader>();
    reader.pressAt = 5;
    Step(2);
    Input::PressKey(KeyCode::Escape);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)) << "not before the frame";
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)) << "not after it";
    Step(5);
    EXPECT_EQ(reader.downFrames, (std::vector<int64_t>{3, 6}));
}
