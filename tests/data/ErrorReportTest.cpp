#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/DataPath.h"
#include "tests/data/SaveFixture.h"

namespace {
// The log hook reporting to the local backend. Each message is given time to be sent before the next, so a
// report the hook should not send would show in the backend's request log.
class ErrorReport : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        SignIn("errors1");
        Data::ErrorReport();
        Data::restartStageHook = [this] { restarts.push_back(occurrence); };
    }

    void LogAndSettle(LogType type, const std::string& condition, const std::string& trace) {
        Debug::Write(type, condition, trace);
        EXPECT_TRUE(StepUntil([] { return !InFlight(QuorServer::saveErrorReport); }));
    }

    // The "type" of each report the backend received, in order.
    std::vector<std::string> ReportedTypes() const {
        std::vector<std::string> types;
        for (const auto& form : Sent(QuorServer::saveErrorReport))
            types.push_back(nlohmann::json::parse(form.at(2).second).at("type").get<std::string>());
        return types;
    }

    std::vector<int> restarts;
    int occurrence = 0;
};

TEST_F(ErrorReport, OneTraceLoggedTwentyFiveTimesSendsOneReportAndRestartsTheStageAtThe22nd) {
    const std::string trace = "Skills::Cast()\nGameManager::Update()\n";
    for (occurrence = 1; occurrence <= 25; ++occurrence) LogAndSettle(LogType::Error, "no target", trace);

    const auto reports = Sent(QuorServer::saveErrorReport);
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_EQ(reports[0].size(), 3u);
    EXPECT_EQ(reports[0][0], (std::pair<std::string, std::string>{"validId", QuorServer::ValidId()}));
    EXPECT_EQ(reports[0][1], (std::pair<std::string, std::string>{"userUUID", QuorServer::userUUID}));
    EXPECT_EQ(reports[0][2].first, "errorjson");
    EXPECT_EQ(reports[0][2].second,
              R"({"stackTrace":"Skills::Cast()\nGameManager::Update()\n","condition":"no target","type":"Error"})");
    EXPECT_EQ(restarts, std::vector<int>{22});
}

// An exception's text may name a file by its whole path; the data folder's part is the key of the save files.
TEST_F(ErrorReport, AReportNeverCarriesTheDataFolder) {
    const std::string file = DataPath::Get() + "/pbdata";
    LogAndSettle(LogType::Exception, "cannot open " + file + " or " + file, "at " + file + "\n");

    const auto reports = Sent(QuorServer::saveErrorReport);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].at(2).second,
              R"({"stackTrace":"at <data folder>/pbdata\n","condition":"cannot open <data folder>/pbdata or )"
              R"(<data folder>/pbdata","type":"Exception"})");
}

TEST_F(ErrorReport, OnlyErrorsAssertsAndExceptionsOfANewTraceSend) {
    struct Case {
        LogType type;
        const char* trace;
    };
    const Case cases[] = {
        {LogType::Warning, "warning trace"},
        {LogType::Log, "log trace"},
        {static_cast<LogType>(7), "unknown kind trace"},
        {LogType::Error, "error trace"},
        {LogType::Assert, "assert trace"},
        {LogType::Exception, "exception trace"},
        // A trace first seen in a warning, or of an unknown kind, counts as seen or not seen.
        {LogType::Error, "warning trace"},
        {LogType::Error, "unknown kind trace"},
    };
    for (const Case& c : cases) {
        LogAndSettle(c.type, "twice", c.trace);
        LogAndSettle(c.type, "twice", c.trace);
    }
    EXPECT_EQ(ReportedTypes(), (std::vector<std::string>{"Error", "Assert", "Exception", "Error"}));
    EXPECT_TRUE(restarts.empty());
}

TEST_F(ErrorReport, InstallingAgainLeavesOneHook) {
    Data::ErrorReport();
    for (occurrence = 1; occurrence <= 22; ++occurrence) LogAndSettle(LogType::Error, "again", "trace");
    EXPECT_EQ(restarts, std::vector<int>{22}) << "a second hook would count each message twice";
}
}  // namespace
