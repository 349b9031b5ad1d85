/*
 * Drives the walk through digs, refills, automatic digging, the result screen and closing, and
 * checks the player's data and the panel after each. Presses are direct calls, while payments and
 * refills arrive with the frame loop, so a Step of a tenth of a second often stands between an
 * action and its check. The dig count and its time stamp link the parts: a dig lowers the count
 * and can restart the stamp, and a refill raises the count and moves the stamp on. Items are
 * placed by hand to make hits and misses certain.
 */
#include <gtest/gtest.h>

#include "tests/minigames/WalkFixture.h"
#include "tests/support/ReadyAds.h"

namespace {
using Kind = DiggingObject::RewardList;
constexpr int64_t Minute = TimeSpan::TicksPerMinute;

class WalkPanelTest : public WalkFixture {};

TEST_F(WalkPanelTest, TheRefillAddsWholeServerMinutesUpToTwentyAndMovesTheStampByWhatItAdded) {
    struct Case {
        const char* name;
        int digs;
        int64_t stamp;  // ticks
        int digsAfter;
        int64_t stampAfter;
    };
    // Read once for the whole table: no frame runs between here and the checks, so the clock
    // stands still and the stamps can be compared to the tick.
    const int64_t now = ServerNow();
    // The stamp moves by the digs added, not by the time passed. Three and a half minutes add 3
    // digs and leave half a minute towards the next, while 19 digs take only one of five minutes,
    // so the stamp ends 4 minutes back. From a stamp of 0, the 15 digs up to the cap move it to 15
    // minutes.
    const Case cases[] = {
        {"one minute of five fills the last dig", 19, now - 5 * Minute, 20, now - 4 * Minute},
        {"three and a half minutes add three", 10, now - 7 * Minute / 2, 13, now - Minute / 2},
        {"under a minute adds nothing", 10, now - Minute + 1, 10, now - Minute + 1},
        {"twenty holds the refill", 20, now - 60 * Minute, 20, now - 60 * Minute},
        {"a stamp never set fills to twenty", 5, 0, 20, 15 * Minute},
        {"a stamp ahead of the clock adds nothing", 5, now + 2 * Minute, 5, now + 2 * Minute},
    };
    for (const Case& c : cases) {
        user().digCount = c.digs;
        user().dig_rTime = c.stamp;
        // Without this the timer set by the previous case could hold back the check.
        WalkPanel::digCountTime = 0;
        WalkPanel::CheckTime();
        EXPECT_EQ(user().digCount, c.digsAfter) << c.name;
        EXPECT_EQ(user().dig_rTime, c.stampAfter) << c.name;
    }
}

TEST_F(WalkPanelTest, TheFrameLoopChecksTheRefillOnceASecondOfGameTimeAtAnySpeed) {
    user().digCount = 10;
    for (float speed : {1.0f, 2.0f}) {
        manager->timescale = speed;
        Step(2);
        const int digs = user().digCount;
        // The check in the next step still finds less than a whole minute and adds nothing. The
        // minute is complete soon after, so the frames counted below measure the wait for the
        // following check: about 10 at speed 1 and 5 at speed 2.
        SetServerTime(DateTime(user().dig_rTime).AddSeconds(59.9));
        WalkPanel::digCountTime = 0;
        Step();
        ASSERT_EQ(user().digCount, digs) << speed;
        int frames = 0;
        // The limit of 100 frames ends the loop if the refill never comes, and the check after it
        // then fails.
        while (user().digCount == digs && frames < 100) {
            Step();
            ++frames;
        }
        EXPECT_EQ(user().digCount, digs + 1) << speed;
        // Tenths of a second scaled by the speed: the next check a second of game time later.
        EXPECT_NEAR(frames * 0.1 * speed, 1.0, 0.1 * speed + 1e-6) << speed;
    }
}

TEST_F(WalkPanelTest, ADigFromTwentyStampsNowSoTheNextDigComesAMinuteLater) {
    user().digCount = 20;
    // An hour-old stamp would refill the spent dig at the next check if the dig did not restart
    // it.
    user().dig_rTime = Now.AddHours(-1).Ticks();
    WalkPanel& walk = Open();
    // Far outside the aim and without a reward, so the dig cannot change the count by anything but
    // the one it spends.
    Bury(walk, Kind::None, 2000);
    walk.OnClickDiggingButton();
    EXPECT_EQ(user().digCount, 19);
    const DateTime dug(user().dig_rTime);
    EXPECT_EQ(dug.Ticks(), ServerNow()) << "the hour-old stamp starts again";
    // From 58 s, 15 frames reach 59.5 s, still short of a minute. Another 15 reach 61 s, which
    // leaves room for the check that runs once a second.
    SetServerTime(dug.AddSeconds(58));
    Step(15);
    EXPECT_EQ(user().digCount, 19);
    Step(15);
    EXPECT_EQ(user().digCount, 20) << "a minute after the dig";
}

TEST_F(WalkPanelTest, ADigPaysTheItemInsideTheAimAndSpendsItsDigEitherWay) {
    user().digCount = 10;
    WalkPanel& walk = Open();
    const int64_t gold = user().gold;
    // Inside the aim (half of 250), then past it, then nothing.
    DiggingObject& item = Bury(walk, Kind::Bone, 20);
    walk.OnClickDiggingButton();
    EXPECT_EQ(user().digCount, 9);
    EXPECT_EQ(walk.aimImage->sprite, walk.aimSpriteList[1]);
    EXPECT_TRUE(item.IsDug());
    Step();
    const int64_t paid = user().gold - gold;
    // G 12: r of 15 to 24 makes 180 to 288, which pays 100 or 200.
    EXPECT_TRUE(paid == 100 || paid == 200) << paid;
    EXPECT_FLOAT_EQ(walk.boneValue, static_cast<float>(paid));
    EXPECT_EQ(walk.rewardTextList.front()->rewardText->text.Get()->text, std::to_string(paid));

    // A press straight after the first dig would be ignored and the miss below would never be
    // tried.
    AfterDig();
    // 140 lies beyond the aim's half width of 125, so the item is there but out of reach.
    Bury(walk, Kind::Meat, 140);
    const int64_t diamonds = user().diamond;
    walk.OnClickDiggingButton();
    EXPECT_EQ(user().digCount, 8) << "a dig that finds nothing is spent";
    EXPECT_EQ(walk.aimImage->sprite, walk.aimSpriteList[2]);
    Step();
    EXPECT_EQ(user().diamond, diamonds);
    EXPECT_FLOAT_EQ(walk.meatValue, 0);
}

TEST_F(WalkPanelTest, BoneGoldIsWholeHundredsOfRTimesGInThirtyTwoBits) {
    struct Case {
        int32_t gold, r, amount;
    };
    // The product is cut to hundreds towards zero: 99 * 24 = 2376 gives 2300. The last case wraps
    // before it is cut: 3,000,000,000 becomes -1,294,967,296, then -1,294,967,200.
    const Case cases[] = {{12, 17, 200}, {12, 15, 100}, {1000, 24, 24000}, {99, 24, 2300}, {200'000'000, 15, -1'294'967'200}};
    for (const Case& c : cases) EXPECT_EQ(WalkPanel::BoneAmount(c.gold, c.r), c.amount) << c.gold << " " << c.r;
}

TEST_F(WalkPanelTest, PressesInsideHalfASecondOrWhileADigResolvesAreIgnored) {
    user().digCount = 10;
    WalkPanel& walk = Open();
    Bury(walk, Kind::None, 2000);
    walk.OnClickDiggingButton();
    walk.OnClickDiggingButton();
    // Three frames are 0.3 s, still inside the half second. The three after them make 0.6 s, and
    // the next press counts.
    Step(3);
    walk.OnClickDiggingButton();
    EXPECT_EQ(user().digCount, 9);
    Step(3);
    walk.OnClickDiggingButton();
    EXPECT_EQ(user().digCount, 8);
}

TEST_F(WalkPanelTest, TheKindIsDrawnAtSpawnFromTheShovelWeightsBelowSixDigs) {
    user().digCount = 10;
    WalkPanel& walk = Open();
    DiggingObject& item = *walk.itemObjectList.front();
    // A draw at 90 of 100: the normal weights end their fourth kind at 91, the shovel weights put it in extra digs.
    struct Case {
        int digs;
        Kind kind;
    };
    for (const Case& c : {Case{5, Kind::Dig}, Case{6, Kind::SummonEquipment}, Case{0, Kind::Dig}}) {
        user().digCount = c.digs;
        // Queued again for each case, since a draw uses up the value; the fixture clears whatever
        // is left.
        Random::SetNextValuesForTests({0.9f});
        item.SetItemIndex();
        EXPECT_EQ(item.ItemIndex, c.kind) << c.digs;
    }
}

TEST_F(WalkPanelTest, AnAutomaticDigOnlyDigsAnItemUnderThePuppyAndTopsUpTheSweep) {
    user().digCount = 10;
    WalkPanel& walk = Open();
    Menu().autoCount_TH = 3;
    Bury(walk, Kind::None, 2000);
    walk.itemGenerateTime = 100;
    Step(10);
    // Unlike a press by the player, which spends its dig on a miss too, the automatic dig waits
    // for an item.
    EXPECT_EQ(user().digCount, 10) << "no item under the puppy: no dig";
    EXPECT_EQ(walk.digButton->GetComponent<Image>()->sprite, walk.buttonSpriteList[1]);

    Bury(walk, Kind::Dig, 0);
    Step(2);
    // One dig is spent and the find is added, so 10 becomes 9 + found. The sweep's own count moves
    // the same way: a find of 2 leaves 11 digs and a sweep of 4.
    const int found = user().digCount - 9;
    EXPECT_GE(found, 1);
    EXPECT_LE(found, 3);
    EXPECT_EQ(Menu().autoCount_TH, 3 - 1 + found);
}

TEST_F(WalkPanelTest, OutOfDigsTheResultCountsDownAndItsAdPaysTheTotalsOnce) {
    ReadyAds ads;
    user().digCount = 1;
    WalkPanel& walk = Open();
    Bury(walk, Kind::Bone, 0);
    walk.OnClickDiggingButton();
    EXPECT_EQ(user().dig_rTime, ServerNow()) << "the last dig stamps now";
    Step();
    const int64_t paid = static_cast<int64_t>(walk.boneValue);
    ASSERT_GT(paid, 0);
    // The frame moves the clock on to 53 s after the stamp.
    SetServerTime(DateTime(user().dig_rTime).AddSeconds(52.9));
    // 53 s after the stamp, 7 s of the minute are left, shown without a leading zero.
    Step();
    EXPECT_TRUE(walk.resultPanel->activeSelf());
    EXPECT_EQ(walk.leftTimeText->text.Get()->text, "0 : 7");
    EXPECT_EQ(walk.boneValueText->text.Get()->text, std::to_string(paid) + "ea");
    ASSERT_TRUE(walk.rpADButton->activeSelf());

    const int64_t gold = user().gold;
    walk._OnClickAddReward();
    // The press only asks for the ad; the gold is checked once the ad has been delivered. Paying
    // clears the total, which hides the button and leaves nothing for a second ad to pay.
    ads.Deliver();
    EXPECT_EQ(user().gold, gold + paid);
    EXPECT_FLOAT_EQ(walk.boneValue, 0);
    Step();
    EXPECT_FALSE(walk.rpADButton->activeSelf());
    walk._OnClickAddReward();
    ads.Deliver();
    EXPECT_EQ(user().gold, gold + paid) << "the totals are doubled once";
}

TEST_F(WalkPanelTest, TheWalkHoldsModeSevenWhileShownAndReopensWithNoTotals) {
    user().digCount = 10;
    WalkPanel& walk = Open();
    EXPECT_EQ(manager->currentGameMode, GameManager::GAMEMODE::MINIGAME_TREASURE);
    Bury(walk, Kind::Bone, 0);
    walk.OnClickDiggingButton();
    Step();
    ASSERT_GT(walk.boneValue, 0);
    // Taken after the find was paid, so closing and reopening must neither pay the total again nor
    // take it back.
    const int64_t gold = user().gold;
    holder->SetPanelVisible(WalkPanel::PanelName, 0);
    EXPECT_EQ(manager->currentGameMode, GameManager::GAMEMODE::STAGEMODE);
    Open();
    EXPECT_FLOAT_EQ(walk.boneValue, 0);
    EXPECT_EQ(user().gold, gold);
}
}  // namespace
