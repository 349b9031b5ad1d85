#include "data/DateText.h"
#include "devserver/RivalSeed.h"
#include "devserver/ServerClock.h"
#include "engine/time/DateTime.h"
#include "engine/time/SeededClock.h"
#include "tests/devserver/DevServerTest.h"

namespace {
struct DevServerClock : DevServerTest {
    explicit DevServerClock(std::vector<std::string> extraArgs = {}) : DevServerTest(std::move(extraArgs)) {}

    // The reply is in the form the game's date reader takes: month first, the 12-hour clock.
    DateTime ServerTime() {
        const auto reply = server.Get("/api/server/servertime");
        if (!reply || reply->status != 200) return DateTime();
        const std::string text = nlohmann::json::parse(reply->body, nullptr, false).value("time", "");
        const std::optional<DateTime> time = DateText::ParseExact(text, "M/dd/yyyy h:mm:ss tt");
        EXPECT_TRUE(time) << text;
        return time.value_or(DateTime());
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

// A seeded run's server starts where the game's clock of that seed does and, with the test hooks, stands still
// between the runner's moves: no wall time enters what its routes read.
struct SeededDevServerClock : DevServerClock {
    SeededDevServerClock() : DevServerClock({"--clock-seed", "3"}) {}
};

TEST_F(SeededDevServerClock, StartsAtTheSeedsTimeAndMovesOnlyWhenMoved) {
    const DateTime start = SeededClock::StartOf(3);
    EXPECT_EQ(ServerTime(), start);
    const DateTime ahead = start.AddHours(5);
    ASSERT_TRUE(server.SetClock(std::to_string(ahead.Ticks())));
    EXPECT_EQ(ServerTime(), ahead);
    EXPECT_EQ(ServerTime(), ahead);
}

TEST(ServerClock, AHeldClockReadsWhatItWasLastMovedTo) {
    const DateTime start(2031, 3, 4, 5, 6, 7);
    ServerClock held(start, true);
    EXPECT_EQ(held.Now(), start);
    EXPECT_EQ(held.MoveForwardTo(start.AddMinutes(-1)), start) << "never back";
    EXPECT_EQ(held.MoveForwardTo(start.AddDays(2)), start.AddDays(2));
    EXPECT_EQ(held.Now(), start.AddDays(2));
    EXPECT_GE(ServerClock(start, false).Now(), start);
}

// A seeded server's recommendations are drawn from its seed: two fresh servers of one seed offer the same players,
// drawn from all of them, not the first rows.
TEST(SeededDevServer, RecommendsTheSamePlayersForOneSeed) {
    const auto recommended = [](const DevServerProcess& server) {
        const auto reply =
            server.Post("/api/friend/getRandomPublicData", {{"validId", DevServerTest::ValidId}, {"count", "5"}});
        std::vector<std::string> ids;
        if (!reply || reply->status != 200) return ids;
        for (const auto& row : nlohmann::json::parse(reply->body, nullptr, false)) ids.push_back(row.value("uuid", ""));
        return ids;
    };
    const DevServerProcess first({"--seed", "--clock-seed", "8"});
    const DevServerProcess second({"--seed", "--clock-seed", "8"});
    ASSERT_TRUE(first.Running() && second.Running()) << first.StartError() << second.StartError();
    const std::vector<std::string> drawn = recommended(first);
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_EQ(recommended(second), drawn);
    std::vector<std::string> firstRows;
    for (int k = 0; k < 5; ++k) firstRows.push_back(RivalSeed::Uuid(k));
    EXPECT_NE(drawn, firstRows) << "a draw, not the table's order";
}
