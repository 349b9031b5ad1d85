/*
 * Checks the analytics service by logging events and reading back the file it writes in a
 * temporary data folder. The fixture resets the service and points the data path at that folder
 * before a test, then undoes both. An event reaches the file only once collection is switched on.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/io/DataPath.h"
#include "engine/platform/AnalyticsService.h"
#include "tests/engine/io/TempFolder.h"

namespace {
class AnalyticsServiceTest : public testing::Test {
protected:
    void SetUp() override {
        AnalyticsService::ResetForTests();
        DataPath::Set(folder.path);
    }
    void TearDown() override {
        AnalyticsService::ResetForTests();
        DataPath::ResetForTests();
    }

    // Opens the file afresh on each call. If it does not exist the stream fails at once and the
    // result is empty, just as for an empty file.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::ifstream file(folder.File(AnalyticsService::FileName));
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    TempFolder folder;
};

TEST_F(AnalyticsServiceTest, EventsAreJsonLinesOnceCollectionIsOn) {
    const std::vector<AnalyticsService::Parameter> params = {
        {"stage", std::string("00307")}, {"loginday", int64_t{5}}, {"play_time", 12.5}};
    EXPECT_TRUE(AnalyticsService::LogEvent("StageEnd", params));
    EXPECT_TRUE(Lines().empty()) << "collection starts off";

    AnalyticsService::SetAnalyticsCollectionEnabled(true);
    EXPECT_TRUE(AnalyticsService::LogEvent("StageEnd", params));
    EXPECT_TRUE(AnalyticsService::LogEvent("WatchAD", {}));
    // Two lines, not three: the event logged while collection was off is dropped rather than held
    // back for later.
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           R"({"event":"StageEnd","params":{"stage":"00307","loginday":5,"play_time":12.5}})",
                           R"({"event":"WatchAD","params":{}})"}));
}

TEST_F(AnalyticsServiceTest, TestsChooseReadinessAndFailure) {
    const AnalyticsService::DependencyStatus chosen[] = {AnalyticsService::DependencyStatus::Available,
                                                         AnalyticsService::DependencyStatus::UnavailableOther};
    for (const auto status : chosen) {
        AnalyticsService::SetDependencyStatus(status);
        // Declared inside the loop so it starts empty for each status; a callback that had not run
        // by the comparison would fail it.
        std::optional<AnalyticsService::DependencyStatus> answer;
        AnalyticsService::CheckAndFixDependencies([&answer](auto given) { answer = given; });
        EXPECT_EQ(answer, status);
    }
    // Collection goes on first because a call made while it is off returns true, which would hide
    // the chosen failure.
    AnalyticsService::SetAnalyticsCollectionEnabled(true);
    AnalyticsService::SetFailing(true);
    std::string error;
    EXPECT_FALSE(AnalyticsService::LogEvent("StageEnd", {}, &error));
    EXPECT_NE(error.find("StageEnd"), std::string::npos);
    EXPECT_TRUE(Lines().empty());
}
}  // namespace
