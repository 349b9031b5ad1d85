#include <gtest/gtest.h>

#include <string>

#include "tests/app/SeededPlay.h"

// After the first game hour the scripted player opens the notice board from the side menu, reads the backend's
// notice and closes the board and the menu; the next look is a game day later.
TEST(ScriptedPlayerNotice, TheBoardIsReadOnceAfterTheFirstHourAndClosedWithTheMenu) {
    const GameRun::Result run = GameRun::SeededPlay(6, 3700);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(GameRun::Count(run.out, "] tapped Menu_Hamberg/menuPanel/noticeButton"), 1u) << run.out;
    EXPECT_EQ(GameRun::Count(run.out, "] notice board read: 1 notices"), 1u) << run.out;
    const std::size_t read = run.out.find("notice board read");
    ASSERT_NE(read, std::string::npos);
    EXPECT_NE(run.out.find("] tapped noticePop/panel/closeButton", read), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("] tapped Menu_Hamberg/EmptyBack", read), std::string::npos) << run.out;
    EXPECT_EQ(GameRun::Count(run.out, "] error: "), 0u) << run.out;
}
