#include <gtest/gtest.h>

#include <string>

#include "tests/app/SeededPlay.h"

// A lesson that starts while the event-shop round opens its lucky boxes closes the shop under it: the round stops
// there, with nothing logged as an error, and opens the rest on a later visit. Seeded: the lesson of 3-3 starts
// as the round opens its first box, at about 1,219 s.
TEST(ScriptedPlayerLuckyBox, TheShopClosedUnderTheBoxesEndsTheRoundWithoutAnError) {
    const GameRun::Result run = GameRun::SeededPlay(5, 1260, "", false);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    ASSERT_EQ(GameRun::Count(run.out, "] tutorial segment 28"), 1u) << run.out;
    EXPECT_EQ(GameRun::Count(run.out, "] error: "), 0u) << run.out;
}
