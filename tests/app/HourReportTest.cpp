#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HourReport.h"

namespace {
// Stretches of game time on one stage, in order from launch; 0 is before the game scene.
struct Stretch {
    int stage;
    double minutes;
};

// Steps the report a minute a frame through the stretches and returns the lines it printed.
std::vector<std::string> Play(const std::vector<Stretch>& stretches, const HourReport::State& state) {
    HourReport report;
    std::vector<std::string> lines;
    double now = 0;
    for (const Stretch& stretch : stretches) {
        for (int m = 0; m < stretch.minutes; ++m) {
            now += 60;
            for (std::string& line : report.Step(now, 60, stretch.stage, state)) lines.push_back(std::move(line));
        }
    }
    return lines;
}
}  // namespace

// A stage's minutes in an hour add up its stretches, and a stretch across the hour's end counts on both sides.
TEST(HourReport, TheLongestHoldAddsStretchesAndSplitsAtTheHoursEnd) {
    const HourReport::State state{512, 40, 123456, 17};
    const std::vector<std::string> lines =
        Play({{0, 5}, {105, 30}, {106, 10}, {107, 20}, {108, 10}, {107, 10}, {109, 14}, {110, 14}, {111, 7}}, state);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "hour 1: best 5-12, level 40, gold 123,456, pulls 17, longest 1-5 for 30.0 min");
    // 107: 15 minutes before the hour's end, 5 after it, then 10 more.
    EXPECT_EQ(lines[1], "hour 2: best 5-12, level 40, gold 123,456, pulls 17, longest 1-7 for 15.0 min");
}

TEST(HourReport, AFrameAcrossTheHoursEndIsSplitAndAnHourWithoutTheStageSaysSo) {
    HourReport report;
    const HourReport::State state{101, 1, 0, 0};
    EXPECT_TRUE(report.Step(3000, 3000, 0, state).empty());
    EXPECT_TRUE(report.Step(3540, 540, 203, state).empty());
    // 60 s of this frame before the hour's end, 120 s after.
    const std::vector<std::string> first = report.Step(3720, 180, 204, state);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], "hour 1: best 1-1, level 1, gold 0, pulls 0, longest 2-3 for 9.0 min");
    EXPECT_TRUE(report.Step(7190, 3470, 0, state).empty());
    const std::vector<std::string> second = report.Step(7210, 20, 0, state);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NE(second[0].find("longest 2-4 for 2.0 min"), std::string::npos) << second[0];

    HourReport idle;
    EXPECT_EQ(idle.Step(3600, 3600, 0, state),
              std::vector<std::string>{"hour 1: best 1-1, level 1, gold 0, pulls 0, no stage"});
}
