#include <gtest/gtest.h>

#include <string>

#include "tests/app/SeededPlay.h"

// The game may close the quest panel between two of the round's looks (a lesson that starts closes it): the round
// ends there, with nothing logged as an error. Seeded, so the round opens the daily tab at a known moment and the
// panel is closed by a tap in between.
TEST(ScriptedPlayerQuests, APanelClosedUnderTheRoundEndsItWithoutAnError) {
    const GameRun::Result run = GameRun::SeededPlay(1, 365, "--tap dailyQuestPanel/panel/closeButton@360.7");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // The round's moment: its tab tap comes just before the closing tap.
    ASSERT_EQ(GameRun::Count(run.out, "[360.52] tapped dailyQuestPanel/panel/tab0"), 1u)
        << "the quest round moved; time the closing tap again\n"
        << run.out;
    EXPECT_EQ(GameRun::Count(run.out, "[360.70] tapped dailyQuestPanel/panel/closeButton"), 1u) << run.out;
    EXPECT_EQ(GameRun::Count(run.out, "] daily quests paid"), 0u) << run.out;
    EXPECT_EQ(GameRun::Count(run.out, "] error: "), 0u) << run.out;
}
