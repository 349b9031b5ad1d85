/*
 * Checks the idle reward from three sides: what the panel shows, what a claim pays, and the static
 * formula behind both. Idle time is the server time minus the user's stored start, so IdleFor sets
 * those two and the expected texts and gold follow. A paying claim adds the gold, opens the reward
 * popup, moves the start to the current server time and closes the panel. The amounts rest on the
 * best chapter and stage, which SetUp puts at 1-1.
 */
#include <gtest/gtest.h>

#include <string>

#include "backend/ServerManager.h"
#include "battle/BattleScene.h"
#include "engine/time/DateTime.h"
#include "tests/ui/GameUiFixture.h"
#include "ui/IdleRewardPanel.h"
#include "ui/Item_Object.h"
#include "ui/Reward_instance_panel.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/Top_panel.h"

namespace {
// A fixed moment, so that expected ticks and time texts are exact.
const DateTime ServerNow(2024, 5, 1, 12, 0, 0);

class IdleRewardPanelTest : public GameUiFixture {
protected:
    // Builds the server clock and the reward popup by hand on top of the base scene. The resets
    // come before the new instances are made, so nothing static is carried in from an earlier
    // test. If the panel is missing, the ASSERT ends SetUp and GoogleTest skips the test body,
    // while TearDown still runs.
    void SetUp() override {
        GameUiFixture::SetUp();
        ServerManager::ResetForTests();
        Reward_instance_panel::ResetForTests();
        GameObject& serverObject = GameObject::Create("ServerManager");
        server = &serverObject.AddComponent<ServerManager>();
        // The tests supply the server time themselves, so the start routine stays off.
        server->runsStartRoutine = false;
        server->servertime = ServerNow;
        GameObject::Instantiate(Reward_instance_panel::Template, &root->gameObject());
        rewards = Reward_instance_panel::Instance();
        panel = registry->Get<IdleRewardPanel>("idleRewardPanel");
        ASSERT_NE(panel, nullptr);
        // Stage 1-1 earns 1.5 kills a minute at 123 gold, or 184.5 gold a minute. The panel
        // amounts expected below are built on this rate.
        user().bestChapter = 1;
        user().bestStage = 1;
    }

    // The server manager and the device clock are static state and are put back after the scene is
    // gone, so a fixed device time can't leak into the next test.
    void TearDown() override {
        GameUiFixture::TearDown();
        ServerManager::ResetForTests();
        SystemClock::Reset();
    }

    static NewUserInfo& user() { return Data::pbData.newUserInfo; }
    // The server clock reads ServerNow (it runs on with the frames) and the idle clock started span before it.
    void IdleFor(TimeSpan span) {
        server->servertime = ServerNow;
        // A negative span puts the start after the server time: minus one hour gives 13:00 against
        // a server clock of 12:00.
        user().idlestartTime = (ServerNow - span).Ticks();
    }

    std::string TimeText() const { return panel->timeText->text; }
    std::string GoldText() const { return panel->goldText->text->text; }
    std::string SubText() const { return panel->subText->text; }
    bool BurnedOut() const { return panel->burnedOutSpine->gameObject().activeSelf(); }
    bool Working() const { return panel->idleSpine->activeSelf(); }
    bool RewardShown() const { return rewards->gameObject().activeSelf(); }
    // Taps through the input layer instead of calling the handler, and returns whether the tap
    // found its button.
    bool Claim() { return UiInput::TapButton("idleRewardPanel/backgroundImage/receiveButton"); }

    ServerManager* server = nullptr;
    Reward_instance_panel* rewards = nullptr;
    IdleRewardPanel* panel = nullptr;
};
}  // namespace

TEST_F(IdleRewardPanelTest, ShowsTheIdleTimeItsGoldAndThePuppyUpToTwelveHours) {
    struct Case {
        const char* label;
        // Nothing: the clock was never started.
        std::optional<TimeSpan> idle;
        const char* time;
        const char* gold;
        bool burnedOut;
    };
    // Gold is cut to whole units after the multiplication: 5 minutes are 922.5 and show "922", 719
    // minutes are 132,655.5. Past twelve hours both time and gold stop at 720 minutes, 132,840.
    // The one-minute case comes last on purpose of order: it follows two burned-out ones, so the
    // panel must also find its way back to the working puppy.
    const Case cases[] = {
        {"unset", std::nullopt, "00 : 00 : 00", "0", false},
        {"5 minutes", TimeSpan(0, 5, 0), "00 : 05 : 00", "922", false},
        {"11:59", TimeSpan(11, 59, 0), "11 : 59 : 00", "132,655", false},
        {"12:00:01", TimeSpan(12, 0, 1), "12 : 00 : 00", "132,840", true},
        {"3 days", TimeSpan(3, 0, 0, 0), "12 : 00 : 00", "132,840", true},
        {"1 minute", TimeSpan(0, 1, 0), "00 : 01 : 00", "184", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.idle) {
            IdleFor(*c.idle);
        } else {
            IdleFor(TimeSpan());
            // Zero stands for a clock that was never started. It is written after IdleFor, which
            // has set the server time but also a start.
            user().idlestartTime = 0;
        }
        panel->Show(50);
        EXPECT_EQ(TimeText(), c.time);
        EXPECT_EQ(GoldText(), c.gold);
        EXPECT_EQ(BurnedOut(), c.burnedOut);
        EXPECT_EQ(Working(), !c.burnedOut);
        EXPECT_EQ(SubText(), c.burnedOut ? "The puppy was burned out..." : "The Puppy is doing his best!");
        if (!c.idle) {
            EXPECT_EQ(user().idlestartTime, ServerNow.Ticks()) << "the first look starts the clock";
        }
        // Closes the panel so that the next case is filled by a fresh Show.
        panel->Hide();
    }
}

TEST_F(IdleRewardPanelTest, RefreshesEverySecondAsTheServerClockRuns) {
    IdleFor(TimeSpan(0, 5, 0));
    panel->Show(50);
    // Five frames stay short of a second and six more pass it, so exactly one refresh falls
    // between the two checks.
    Step(5);
    EXPECT_EQ(TimeText(), "00 : 05 : 00") << "not before a second has passed";
    Step(6);
    EXPECT_EQ(TimeText(), "00 : 05 : 01");
    // The start lies five minutes before ServerNow, so the idle time is now just over 12:05 and
    // must be shown as the twelve-hour limit.
    server->servertime = ServerNow.AddHours(12);
    Step(10);
    EXPECT_EQ(TimeText(), "12 : 00 : 00");
    EXPECT_TRUE(BurnedOut());
}

TEST_F(IdleRewardPanelTest, ClaimPaysTheGoldShowsItAndRestartsTheClock) {
    // The party is paid, as every gain is, so the top bar shows the gold.
    BattleScene::BuildParty({-1.35f, 0.0f, 0.0f});
    // Three days are paid as twelve hours: 720 minutes at 184.5 gold make 132,840, which brings
    // the 1,000 in hand to 133,840.
    IdleFor(TimeSpan(3, 0, 0, 0));
    user().gold = 1000;
    panel->Show(50);
    ASSERT_TRUE(Claim());
    EXPECT_EQ(user().gold, 1000 + 132840);
    EXPECT_EQ(Top_panel::Instance()->userGoldValueText->text, "133,840");
    // The start moves to the server time of the claim, so the unpaid excess over twelve hours is
    // dropped, not carried over.
    EXPECT_EQ(user().idlestartTime, ServerNow.Ticks());
    ASSERT_TRUE(RewardShown());
    Item_Object& cell = *rewards->itemObjectList[0];
    EXPECT_TRUE(cell.gameObject().activeSelf());
    EXPECT_EQ(cell.itemImage->sprite, "goods_0");
    EXPECT_EQ(cell.stockText->text->text, "132,840");
    // Gold is the sole reward, so the second cell of the popup has to stay hidden.
    EXPECT_FALSE(rewards->itemObjectList[1]->gameObject().activeSelf());
    Step(5);
    EXPECT_EQ(panel->state, PopupState::Hide) << "the claim closes the panel";
}

TEST_F(IdleRewardPanelTest, PaysNothingRightAfterAClaimOrWhenTheServerTimeIsBeforeTheStart) {
    struct Case {
        const char* label;
        TimeSpan idle;
        const char* time;
    };
    // In the first case the start equals the server time, so a restarted clock would look the same
    // as a kept one. The second case tells them apart: its start is 13:00, and a restart would
    // pull it back to 12:00.
    const Case cases[] = {
        {"right after a claim", TimeSpan(), "00 : 00 : 00"},
        {"server clock set back", -TimeSpan(1, 0, 0), "-01 : 00 : 00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        IdleFor(c.idle);
        const int64_t start = user().idlestartTime;
        user().gold = 500;
        panel->Show(50);
        EXPECT_EQ(TimeText(), c.time);
        ASSERT_TRUE(Claim());
        EXPECT_EQ(user().gold, 500);
        EXPECT_EQ(user().idlestartTime, start) << "the clock stays where it was";
        EXPECT_FALSE(RewardShown());
        // Gives the panel time to finish closing before the next case shows it again.
        Step(5);
    }
}

TEST_F(IdleRewardPanelTest, TheDeviceClockChangesNothing) {
    IdleFor(TimeSpan(2, 0, 0));
    // Two hours are 120 minutes at 184.5 gold, 22,140, whether the device clock is far behind,
    // equal or ahead.
    for (const DateTime device : {ServerNow.AddDays(-400), ServerNow, ServerNow.AddDays(3)}) {
        SystemClock::SetFixedUtc(device);
        EXPECT_EQ(IdleRewardPanel::IdleTime(), TimeSpan(2, 0, 0));
        EXPECT_EQ(IdleRewardPanel::GoldRewardAmount(IdleRewardPanel::IdleTime()), 22140);
    }
    user().gold = 0;
    panel->Show(50);
    // Moves the device clock while the panel is open, so the claim is covered as well as the
    // display.
    SystemClock::SetFixedUtc(ServerNow.AddDays(30));
    ASSERT_TRUE(Claim());
    EXPECT_EQ(user().gold, 22140);
    EXPECT_EQ(user().idlestartTime, ServerNow.Ticks());
}

TEST_F(IdleRewardPanelTest, GoldFollowsTheBestChapterAndStage) {
    struct Case {
        int chapter, stage;
        TimeSpan idle;
        int64_t gold;
        int minutes;
        int64_t alchemyGold;
    };
    // The two amounts use different rates. Idle gold is kills times gold per kill, with fractions
    // of a kill kept: 90 seconds at 4.5 a minute are 6.75 kills, times 381 is 2,571.75, cut to
    // 2,571. Alchemy gold is minutes times gold per kill times a chapter factor, seen here as 10,
    // 20, 35 and then 40 for chapters 7 and 20.
    const Case cases[] = {
        // 1.5 kills a minute at 123 a kill.
        {1, 1, TimeSpan(1, 0, 0), 11070, 10, 12300},
        // 4.5 kills a minute at 381, counted to the second.
        {3, 7, TimeSpan(0, 1, 30), 2571, 1, 381 * 20},
        {6, 1, TimeSpan(1, 0, 0), 340740, 2, 631 * 2 * 35},
        // From chapter 7 on, 10.5 kills a minute; 12 hours are 7,560 kills.
        {7, 3, TimeSpan(12, 0, 0), 5012280, 10, 663 * 10 * 40},
        {20, 10, TimeSpan(12, 0, 0), 7560LL * 1060, 1, 1060 * 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        user().bestChapter = c.chapter;
        user().bestStage = c.stage;
        // The argument type picks the overload: a TimeSpan asks for idle gold, an int number of
        // minutes for alchemy gold.
        EXPECT_EQ(IdleRewardPanel::GoldRewardAmount(c.idle), c.gold);
        EXPECT_EQ(IdleRewardPanel::GoldRewardAmount(c.minutes), c.alchemyGold);
    }
}
