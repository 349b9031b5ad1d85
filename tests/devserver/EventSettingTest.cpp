#include "tests/devserver/DevServerTest.h"

namespace {
using EventSettingTest = DevServerTest;

TEST_F(EventSettingTest, EventScheduleListsEveryEventTheBuiltEventsOn) {
    const nlohmann::json events = Call("/api/setting/getEventSetting", {{"validId", ValidId}});
    ASSERT_EQ(events.size(), 6u);
    for (const auto& event : events) {
        const std::string name = event["eventname"];
        const bool on = name == "pickup_paladin" || name == "rullet_s_puppy" || name == "puzzle_daily" || name == "open_coin";
        EXPECT_EQ(event["onoff"], on ? "on" : "off") << name;
        EXPECT_EQ(event["starttime"], "2024-01-01T00:00:00.000Z");
    }
    EXPECT_EQ(events[0]["eventname"], "rullet_s_puppy");
}
}  // namespace
