#include <cctype>

#include "engine/time/DateTime.h"
#include "tests/devserver/DevServerTest.h"

namespace {
// "MM/dd/yyyy HH:mm:ss": digits where the pattern has 0, the other characters as they stand.
bool HasTimeShape(const std::string& text) {
    const std::string shape = "00/00/0000 00:00:00";
    if (text.size() != shape.size()) return false;
    for (size_t i = 0; i < shape.size(); ++i)
        if (shape[i] == '0' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != shape[i]) return false;
    return true;
}

struct DevServerClock : DevServerTest {
    DateTime ServerTime() {
        const auto reply = server.Get("/api/server/servertime");
        if (!reply || reply->status != 200) return DateTime();
        const std::string text = nlohmann::json::parse(reply->body, nullptr, false).value("time", "");
        EXPECT_TRUE(HasTimeShape(text)) << text;
        return DateTime::ParseInvariant(text).value_or(DateTime());
    }
};
}  // namespace

// The fast runner sets the clock ahead before each time request; a set that lies behind is ignored, so the
// game's clock never runs back.
TEST_F(DevServerClock, MovesOnlyForward) {
    const DateTime start = ServerTime();
    EXPECT_GT(start.Year(), 2000);

    const DateTime ahead(2040, 5, 10, 14, 0, 0);
    ASSERT_TRUE(server.SetClock(std::to_string(ahead.Ticks())));
    const DateTime afterTicks = ServerTime();
    EXPECT_GE(afterTicks, ahead);
    EXPECT_LT(afterTicks, ahead.AddMinutes(1));

    ASSERT_TRUE(server.SetClock("05/11/2040 09:30:00"));
    EXPECT_GE(ServerTime(), DateTime(2040, 5, 11, 9, 30, 0));

    EXPECT_TRUE(server.SetClock("01/01/2030 00:00:00")) << "a set behind is answered, not refused";
    EXPECT_GE(ServerTime(), DateTime(2040, 5, 11, 9, 30, 0));
}

TEST_F(DevServerClock, BadTimesAreRefused) {
    for (const char* time : {"", "soon", "13/45/2040 00:00:00", "99999999999999999999", "-5"})
        EXPECT_FALSE(server.SetClock(time)) << time;
}
