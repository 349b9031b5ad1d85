/*
 * Drives a FrameAnimator by triggers and reads back its clip name, normalized time and playing
 * state as the fixture's frames advance.
 */
#include <gtest/gtest.h>

#include "engine/anim/FrameAnimator.h"
#include "tests/engine/anim/AnimFixture.h"

namespace {
using FrameAnimatorTest = AnimFixture;

TEST_F(FrameAnimatorTest, ATriggerPlaysItsClipFromTheStartEachTime) {
    FrameAnimator& puff = GameObject::Create("puff").AddComponent<FrameAnimator>();
    puff.SetClips(skeleton);
    EXPECT_FALSE(puff.IsPlaying());
    EXPECT_EQ(puff.CurrentClipName(), "");

    puff.SetTrigger("burst");
    EXPECT_EQ(puff.CurrentClipName(), "burst");
    EXPECT_FLOAT_EQ(puff.NormalizedTime(), 0.0f);
    // Two 0.1 s frames of the 0.5 s burst make 0.4; four more would pass the end, so the time
    // holds at 1.
    Run(2);
    EXPECT_NEAR(puff.NormalizedTime(), 0.4f, 1e-5f);
    EXPECT_TRUE(puff.IsPlaying());
    Run(4);
    EXPECT_FLOAT_EQ(puff.NormalizedTime(), 1.0f);
    EXPECT_FALSE(puff.IsPlaying());

    puff.SetTrigger("burst");
    EXPECT_FLOAT_EQ(puff.NormalizedTime(), 0.0f);
    EXPECT_TRUE(puff.IsPlaying());
    puff.SetTrigger("idle");
    // A looping clip's normalized time goes on counting passes: 15 frames of the 1 s idle give
    // 1.5, not 0.5.
    Run(15);
    EXPECT_NEAR(puff.NormalizedTime(), 1.5f, 1e-4f);
    EXPECT_TRUE(puff.IsPlaying());
}

TEST_F(FrameAnimatorTest, AnUnknownTriggerWarnsAndKeepsWhatPlays) {
    FrameAnimator& puff = GameObject::Create("puff").AddComponent<FrameAnimator>();
    // No clips are set yet, so this trigger gives the first of the two warnings.
    puff.SetTrigger("burst");
    puff.SetClips(skeleton);
    puff.SetTrigger("attack");
    puff.SetTrigger("Dead");
    EXPECT_EQ(puff.CurrentClipName(), "attack");
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[1].find("\"Dead\""), std::string::npos);
    puff.speed = 0.0f;
    Run(3);
    EXPECT_FLOAT_EQ(puff.NormalizedTime(), 0.0f);
}
}  // namespace
