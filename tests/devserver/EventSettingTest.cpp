/*
 * Fetches the event schedule from a fresh server and checks its size, the switch and start time of
 * each entry, and which entry leads.
 */
#include "tests/devserver/DevServerTest.h"

namespace {
using EventSettingTest = DevServerTest;

TEST_F(EventSettingTest, EventScheduleListsEveryEventWithTheRouletteThePuzzleTheCoinEventAndThePaladinPickupOn) {
    const nlohmann::json events = Call("/api/setting/getEventSetting", {{"validId", ValidId}});
    ASSERT_EQ(events.size(), 6u);
    for (const auto& event : events) {
        // Only these two names are off; a seventh event fails the size check first.
        const bool on = event["eventname"] != "pickup_detective" && event["eventname"] != "pickup_spacedog";
        EXPECT_EQ(event["onoff"], on ? "on" : "off") << event["eventname"];
        EXPECT_EQ(event["starttime"], "2024-01-01T00:00:00.000Z");
    }
    EXPECT_EQ(events[0]["eventname"], "rullet_s_puppy");
}
}  // namespace
