#include <gtest/gtest.h>

#include <string>

#include "tests/app/GameRun.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/support/DevServerProcess.h"

// A new player takes the shop's free meat card, free and later for its advertisement, claims the pass steps it
// reaches and redeems the welcome coupon once. Seeded, so both clocks start at the same fixed time and the run never
// crosses a daily reset that would offer the free card again.
TEST(ScriptedPlayerOffers, FreeMeatPassStepsAndTheCouponArePaidOnce) {
    DevServerProcess devserver({"--seed", "--clock-seed", "1"});
    ASSERT_TRUE(devserver.Running()) << devserver.StartError();
    const TempFolder folder("puppyidle-offers");
    const std::string args =
        "--headless --fast --seed 1 --data-dir " + folder.path + " --backend " + devserver.BaseUrl();

    const GameRun::Result first = GameRun::Run(args + " --seconds 1400");
    ASSERT_EQ(first.exitCode, 0) << first.out;
    EXPECT_EQ(GameRun::Count(first.out, "] error: "), 0u) << first.out;
    EXPECT_EQ(GameRun::Count(first.out, "] shop free meat claim: +"), 1u) << first.out;
    // The advertisement claim comes at a later visit, once nothing in front keeps the shop shut: once at most.
    EXPECT_LE(GameRun::Count(first.out, "] shop free meat advertisement: +"), 1u) << first.out;
    EXPECT_EQ(GameRun::Count(first.out, "advertisement claims left -"), 0u) << first.out;
    EXPECT_GE(GameRun::Count(first.out, " rewards, +"), 1u) << "a pass step paid\n" << first.out;
    EXPECT_EQ(GameRun::Count(first.out, "] coupon 1NPUPPYWELCOME01 redeemed: +1,000 gold, +100 diamonds"), 1u)
        << first.out;
}
