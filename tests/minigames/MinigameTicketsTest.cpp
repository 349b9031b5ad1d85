/*
 * Checks when tickets refill by running MinigameTickets::CheckTime against a server clock set by
 * hand. Two clocks are in play: the refill timer, which spaces the checks, follows game time,
 * while the periods paid are measured from the save's stamp to the server's now. Play moves both,
 * at different rates if asked, and runs one check per step; the tests then read the count, the
 * stamp, the timer and the log posts that reached the local backend.
 */
#include "data/Data.h"
#include "engine/core/Time.h"
#include "minigames/MinigameTickets.h"
#include "tests/minigames/MinigameFixture.h"

namespace {
constexpr int64_t Hour = TimeSpan::TicksPerHour;
const DateTime Now(2026, 3, 1, 12);

class MinigameTicketsTest : public MinigameFixture {
protected:
    // Frames of step seconds of game time; the server clock moves serverPerGame times as far, since the game
    // speed scales only game time.
    void Play(double seconds, double step, double serverPerGame = 1.0) {
        // Runs whole steps until at least that many seconds are played: 7,210 s in steps of 10
        // make 721 checks.
        for (double played = 0; played < seconds; played += step) {
            Engine::Step(step);
            now = now.AddTicks(static_cast<int64_t>(step * serverPerGame * TimeSpan::TicksPerSecond));
            SetServerTime(now);
            MinigameTickets::CheckTime(MinigameKind::Concen, refillTimer);
        }
    }

    DateTime now = Now;
    // Starts at the full period, so the first check is due at once instead of a period later.
    float refillTimer = MinigameTickets::REFILLTIME;
};

TEST_F(MinigameTicketsTest, FirstCheckPaysWholePeriodsSinceTheStampUpToTheCap) {
    struct Case {
        const char* what;
        int count;
        int64_t stamp;
        int countAfter;
        int64_t stampAfter;
    };
    // Five hours hold two whole periods of 2 h, so 1 becomes 3, and the stamp moves to now,
    // dropping the odd hour. When nothing is paid the stamp stays, so the 1.5 h already waited are
    // not lost.
    const Case cases[] = {
        {"count 1, stamped 5 h back", 1, Now.Ticks() - 5 * Hour, 3, Now.Ticks()},
        {"count 2, stamped 1.5 h back", 2, Now.Ticks() - 3 * Hour / 2, 2, Now.Ticks() - 3 * Hour / 2},
        {"a new player's stamp of 0", 0, 0, 3, Now.Ticks()},
        {"a stamp ahead of the server clock", 1, Now.Ticks() + 5 * Hour, 1, Now.Ticks() + 5 * Hour},
    };
    std::vector<Record> expected;
    for (const Case& c : cases) {
        NewUserInfo& user = Data::pbData.newUserInfo;
        user.concenGameCount = c.count;
        user.cGame_rTime = c.stamp;
        // The check before left the timer at 0; without this the next case would not be due.
        refillTimer = MinigameTickets::REFILLTIME;
        Engine::Step(FrameSeconds);
        SetServerTime(now = Now);
        MinigameTickets::CheckTime(MinigameKind::Concen, refillTimer);
        EXPECT_EQ(user.concenGameCount, c.countAfter) << c.what;
        EXPECT_EQ(user.cGame_rTime, c.stampAfter) << c.what;
        EXPECT_EQ(refillTimer, 0.0f) << c.what;
        // The logged count is what was added, case by case 2, 0, 3 and 0.
        expected.emplace_back("ConcenTicket", c.countAfter - c.count, "DailyRefill");
    }
    EXPECT_EQ(Delivered(QuorServer::getItemLog, std::size(cases)), expected) << "one log per check, 0 included";
}

TEST_F(MinigameTicketsTest, AnUnpaidPeriodGoesOnCountingAndIsPaidAtTheNextCheck) {
    NewUserInfo& user = Data::pbData.newUserInfo;
    user.concenGameCount = 2;
    // At 1.5 h the first check pays nothing; two hours of play later 3.5 h have passed, which hold
    // one whole period.
    const int64_t stamp = Now.Ticks() - 3 * Hour / 2;
    user.cGame_rTime = stamp;
    Play(FrameSeconds, FrameSeconds);
    ASSERT_EQ(user.concenGameCount, 2);
    Play(7200.0, 10.0);
    EXPECT_EQ(user.concenGameCount, 2) << "no check before 7,200 s of game time";
    Play(10.0, 10.0);
    EXPECT_EQ(user.concenGameCount, 3) << "3.5 h after the stamp";
    EXPECT_EQ(user.cGame_rTime, now.Ticks()) << "stamped at the check";
    EXPECT_EQ(Delivered(QuorServer::getItemLog, 2),
              (std::vector<Record>{{"ConcenTicket", 0, "DailyRefill"}, {"ConcenTicket", 1, "DailyRefill"}}));
}

TEST_F(MinigameTicketsTest, AFullCountStopsTheClock) {
    NewUserInfo& user = Data::pbData.newUserInfo;
    user.concenGameCount = 4;
    // An odd value that neither a running nor a restarted timer would leave behind after ten
    // steps.
    refillTimer = 1234.0f;
    Play(100.0, 10.0);
    EXPECT_EQ(refillTimer, 1234.0f);
    EXPECT_EQ(user.concenGameCount, 4);
}

TEST_F(MinigameTicketsTest, AtDoubleSpeedChecksComeTwiceAsOftenButPayOnlyWholePeriods) {
    NewUserInfo& user = Data::pbData.newUserInfo;
    user.concenGameCount = 1;
    user.cGame_rTime = now.Ticks();
    // With the timer at 0, each Play below ends on one check, with 3,605 s gone on the server:
    // 3,605 s pay nothing, 7,210 s pay one ticket and renew the stamp, and the third check is
    // again 3,605 s from it.
    refillTimer = 0.0f;
    // 7,200 s of game time are 3,600 s of the server's.
    Play(7210.0, 10.0, 0.5);
    EXPECT_EQ(user.concenGameCount, 1) << "an hour after the stamp";
    Play(7210.0, 10.0, 0.5);
    EXPECT_EQ(user.concenGameCount, 2) << "two hours after the stamp";
    Play(7210.0, 10.0, 0.5);
    EXPECT_EQ(user.concenGameCount, 2) << "an hour after the new stamp";
}
}  // namespace
