/*
 * Checks how the event schedule fetched from the backend turns into events that are on or off.
 * GetEventSetting fills the static EventSettings::dic, and later queries compare an entry's window
 * and switch with manager->servertime, so the tests move that clock instead of waiting. The fetch
 * has to come before the queries.
 */
#include "backend/EventSettings.h"
#include "tests/backend/DevServerFixture.h"

namespace {
class EventSettingsTest : public DevServerFixture {
protected:
    // The schedule and the device time zone are static; a zone set by one test would shift the
    // windows of the next.
    void TearDown() override {
        EventSettings::ResetForTests();
        SystemClock::Reset();
        DevServerFixture::TearDown();
    }
};

TEST_F(EventSettingsTest, ANewBackendRunsTheRouletteThePuzzleTheCoinEventAndThePaladinPickup) {
    const Outcome outcome = Run([](Outcome& o) { QuorServer::GetEventSetting(o.Success(), o.Fail()); });
    ASSERT_EQ(outcome.successes.size(), 1u);
    manager->servertime = DateTime(2025, 1, 1);
    for (const std::string* name :
         {&EventSettings::RULLET, &EventSettings::PUZZLE, &EventSettings::OPEN, &EventSettings::PICKUP_PALADIN,
          &EventSettings::PICKUP_DETECTIVE, &EventSettings::PICKUP_SPACEDOG}) {
        SCOPED_TRACE(*name);
        // A missing event also reads as off, so its presence is checked first; otherwise the two
        // pickups expected to be off would pass without being in the schedule.
        ASSERT_TRUE(EventSettings::dic.contains(*name));
        EXPECT_EQ(EventSettings::GetBool(*name),
                  *name != EventSettings::PICKUP_DETECTIVE && *name != EventSettings::PICKUP_SPACEDOG);
        EXPECT_EQ(EventSettings::GetStartDate(*name), DateTime(2024, 1, 1));
    }
}

TEST_F(EventSettingsTest, AnEventIsOnWithinItsWindowOnly) {
    // The second open_coin entry is on and covers every instant tested, so OPEN would read as on
    // if a later entry replaced the first. The roulette's window is valid, which leaves the
    // capital "ON" as the only reason for it to be off.
    ASSERT_TRUE(devserver.SetReply(
        QuorServer::getEventsetting,
        R"([{"eventname":"open_coin","starttime":"2025-03-01T00:00:00Z","endtime":"2025-03-10T00:00:00Z","onoff":"off"},)"
        R"({"eventname":"open_coin","starttime":"2025-01-01T00:00:00Z","endtime":"2025-12-31T00:00:00Z","onoff":"on"},)"
        R"({"eventname":"puzzle_daily","starttime":"2025-03-01T00:00:00Z","endtime":"2025-03-10T00:00:00Z","onoff":"on"},)"
        R"({"eventname":"rullet_s_puppy","starttime":"2025-03-01T00:00:00Z","endtime":"2025-03-10T00:00:00Z","onoff":"ON"}])"));
    Run([](Outcome& o) { QuorServer::GetEventSetting(o.Success(), o.Fail()); });
    struct Case {
        DateTime now;
        bool puzzle;
    };
    // Both ends belong to the window: it is on at exactly March 1 and exactly March 10, and off
    // one second outside either.
    const Case cases[] = {{DateTime(2025, 2, 28, 23, 59, 59), false},
                          {DateTime(2025, 3, 1), true},
                          {DateTime(2025, 3, 10), true},
                          {DateTime(2025, 3, 10, 0, 0, 1), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.ToInvariantString());
        manager->servertime = c.now;
        EXPECT_EQ(EventSettings::GetBool(EventSettings::PUZZLE), c.puzzle);
        EXPECT_FALSE(EventSettings::GetBool(EventSettings::OPEN)) << "the first entry of a name wins";
        EXPECT_FALSE(EventSettings::GetBool(EventSettings::RULLET)) << "only \"on\" switches on";
    }
    // The clock still stands at the last case, one second after the end, and the remaining time
    // goes negative instead of stopping at zero.
    EXPECT_EQ(EventSettings::GetRemainingTime(EventSettings::PUZZLE), TimeSpan::FromSeconds(-1)) << "past its end";

    // An empty reply rebuilds the schedule from the last one; a missing event has a start after its end.
    EventSettings::SetData("");
    EXPECT_TRUE(EventSettings::dic.contains(EventSettings::PUZZLE));
    EXPECT_EQ(EventSettings::GetStartDate("pickup_unknown"), DateTime::MaxValue());
    EXPECT_EQ(EventSettings::GetEndDate("pickup_unknown"), DateTime::MinValue());
    EXPECT_TRUE(Logged(LogType::Warning, "No Event : pickup_unknown"));
}

TEST_F(EventSettingsTest, AWindowOpensAtItsOwnInstantInEveryDeviceZone) {
    ASSERT_TRUE(devserver.SetReply(
        QuorServer::getEventsetting,
        R"([{"eventname":"open_coin","starttime":"2025-03-01T00:00:00Z","endtime":"2025-03-10T00:00:00Z","onoff":"on"}])"));
    // Fetched once, before a zone is set, so the zone has to count when a window is checked, not
    // when the reply is read.
    Run([](Outcome& o) { QuorServer::GetEventSetting(o.Success(), o.Fail()); });
    struct Case {
        const char* zone;
        // The server clock, device-local, at the window's first instant.
        DateTime localStart;
    };
    // In these zone strings the sign is that of the offset west of UTC: KST-9 is nine hours ahead,
    // so midnight UTC is 09:00 there, and EST5 is five hours behind, so it is 19:00 on the day
    // before.
    const Case cases[] = {{"KST-9", DateTime(2025, 3, 1, 9, 0, 0)}, {"EST5", DateTime(2025, 2, 28, 19, 0, 0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        ASSERT_TRUE(SystemClock::SetTimeZone(c.zone));
        manager->servertime = c.localStart.AddSeconds(-1);
        EXPECT_FALSE(EventSettings::GetBool(EventSettings::OPEN));
        manager->servertime = c.localStart;
        EXPECT_TRUE(EventSettings::GetBool(EventSettings::OPEN));
        // March 1 to March 10 is nine days in both zones, as neither string has a daylight saving
        // rule.
        EXPECT_EQ(EventSettings::GetRemainingTime(EventSettings::OPEN), TimeSpan::FromDays(9));
    }
}
}  // namespace
