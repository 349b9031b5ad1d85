#include <gtest/gtest.h>

#include <string>

#include "tests/app/SeededPlay.h"

// A pop-up left on top is closed with the back key a while later even when another was seen on top before it: the
// scripted player waited for that one to come back on top and left the quest panel over it, on the stage, for
// good, holding the party at 3-2 with its gold unspent. Seeded: the quest panel opens over the event pop-up at
// about 913 s.
TEST(ForgottenPopupRun, APopUpLeftOnTopOfAnotherIsClosedWithTheBackKey) {
    const GameRun::Result run = GameRun::SeededPlay(6, 1400);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    ASSERT_GE(GameRun::Count(run.out, "] friends: waiting for dailyQuestPanel to close"), 1u)
        << "the quest panel no longer stays open in this run\n"
        << run.out;
    EXPECT_EQ(GameRun::Count(run.out, "] closed dailyQuestPanel with the back key"), 1u) << run.out;
    EXPECT_EQ(GameRun::Count(run.out, "] stage 3-3, "), 1u) << run.out;
    EXPECT_EQ(GameRun::Count(run.out, "] error: "), 0u) << run.out;
}
