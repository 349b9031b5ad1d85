#include <gtest/gtest.h>

#include <string>

#include "tests/app/SeededPlay.h"

// The mail round waits while a pop-up lies in front: started under one, it held the side menu open beneath it,
// tapping the menu's entries and its closing margin through the pop-up every half second, and kept every other
// round (and the back key for forgotten pop-ups) from running. Seeded: the event pop-up opens by itself at 2-7.
TEST(ScriptedPlayerMail, TheRoundWaitsForAPopUpInFrontAndStillReceivesTheMail) {
    const GameRun::Result run = GameRun::SeededPlay(6, 800);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    ASSERT_GE(GameRun::Count(run.out, "blocked by PopupRef/showCanvas/showRect/openEventPop"), 1u)
        << "the event pop-up no longer opens in this run\n"
        << run.out;
    EXPECT_EQ(GameRun::Count(run.out, "] mail received: Welcome present"), 1u) << run.out;
    EXPECT_EQ(GameRun::Count(run.out, "] tap Menu_Hamberg/menuPanel/postButton blocked"), 0u) << run.out;
    EXPECT_EQ(GameRun::Count(run.out, "] tap Menu_Hamberg/EmptyBack blocked"), 0u) << run.out;
    EXPECT_EQ(GameRun::Count(run.out, "] error: "), 0u) << run.out;
}
