/*
 * Drives QuorFunnel's logging and compares the events that reached AnalyticsService with the marks
 * kept in PlayerPrefs, which stop some events from being sent twice. A test starts the funnel,
 * sets the static state the events are built from (user data, userUUID, PlayTime, server time),
 * calls the Log methods, and reads the result in sending order through EventNames and Events.
 * Starting the funnel for a new player already sends NewUser001v2, so a test's own events begin at
 * index 1. Play times are differences from marks left by earlier calls, so the order of calls
 * changes the numbers.
 */
#include "data/ENV.h"
#include "engine/core/MainThreadQueue.h"
#include "tests/backend/FunnelFixture.h"

namespace {
using QuorFunnelTest = FunnelFixture;
using Strings = std::vector<std::string>;

TEST_F(QuorFunnelTest, NewUserStepsAreSentOncePerInstall) {
    StartFunnel();
    QuorFunnel::NewUserLog(NewUserStage::StartTitle);
    QuorFunnel::NewUserLog(NewUserStage::LoginComplete);
    QuorFunnel::NewUserLog(NewUserStage::LoginComplete);
    // NewUser001v2 comes from StartFunnel, NewUser003v2 from StartTitle, and the two LoginComplete
    // calls give a single NewUser004v2.
    EXPECT_EQ(EventNames(), (Strings{"NewUser001v2", "NewUser003v2", "NewUser004v2"}));
    EXPECT_EQ(Events()[2]["params"], (nlohmann::ordered_json{{"logContent", "NewUser004v2"}}));
    EXPECT_TRUE(Logged(LogType::Log, "firstlog : LoginComplete"));

    // A second launch on the same install sends none of them again, only steps not reached before.
    Relaunch();
    // The event record spans both launches, so a start step sent again would show up as a second
    // NewUser001v2.
    StartFunnel();
    QuorFunnel::NewUserLog(NewUserStage::LoginComplete);
    QuorFunnel::NewUserLog(NewUserStage::LoadingComplete);
    EXPECT_EQ(EventNames(), (Strings{"NewUser001v2", "NewUser003v2", "NewUser004v2", "NewUser005v2"}));

    // Once the game scene has made the player old, no step is sent.
    QuorFunnel::SetIsNewUser(false);
    QuorFunnel::NewUserLog(NewUserStage::GameScene);
    EXPECT_EQ(EventNames().size(), 4u);
}

TEST_F(QuorFunnelTest, PlayerWhoAlreadyLoggedInIsNotNew) {
    // The login type has to be stored before the funnel starts, because that is when the player is
    // judged new or not.
    PlayerPrefs::Instance().SetString("login_type", "guest");
    StartFunnel();
    EXPECT_FALSE(QuorFunnel::isNewUser());
    QuorFunnel::NewUserLog(NewUserStage::LoginComplete);
    EXPECT_TRUE(EventNames().empty()) << "not even the service's Start step";
    // The answer is kept: a later login type change does not make the player new again.
    PlayerPrefs::Instance().DeleteKey("login_type");
    EXPECT_FALSE(QuorFunnel::isNewUser());
}

TEST_F(QuorFunnelTest, StagesAndLoadingStepsAreSentOncePerPlayer) {
    StartFunnel();
    NewUserInfo& user = Data::pbData.newUserInfo;
    user.userChapter = 3;
    user.userStage = 7;
    user.userLevel = 42;
    user.loginDay = 5;
    user.playTimeTotal = 1234.5f;
    QuorServer::userUUID = "player-a";
    // No stage has ended before, so player a's first stage end reports the full 100 seconds.
    QuorPlayTimer::PlayTime = 100.0f;
    QuorFunnel::LogPlayEnd();
    QuorFunnel::LogPlayStart();
    QuorFunnel::LoadComplete(8);
    // A replay of the same stage and a repeated loading count send nothing.
    QuorPlayTimer::PlayTime = 160.0f;
    // The skipped repeat also leaves the end mark at 100. Had it moved to 160, player b's stage
    // end below would report 0 and not 60.
    QuorFunnel::LogPlayEnd();
    QuorFunnel::LogPlayStart();
    QuorFunnel::LoadComplete(8);
    // Another player on the same device logs them again.
    QuorServer::userUUID = "player-b";
    QuorFunnel::LogPlayEnd();
    QuorFunnel::LogPlayStart();
    QuorFunnel::LoadComplete(8);

    // These three events are expected once for each player, after the one start step, which
    // belongs to the install and not to the player.
    const Strings once = {"StageEnd", "STAGE00307", "LoadComplete00008"};
    Strings expected = {"NewUser001v2"};
    expected.insert(expected.end(), once.begin(), once.end());
    expected.insert(expected.end(), once.begin(), once.end());
    EXPECT_EQ(EventNames(), expected);

    const auto events = Events();
    // Chapter 3, stage 7 goes out as 00307 under "chapter" but as 00027 under "stage", so the two
    // fields are not interchangeable.
    EXPECT_EQ(events[1]["params"].dump(),
              R"({"stage":"00027","chapter":"00307","level":"00042","play_time":100.0,"play_time_total":1234.5,)"
              R"("loginday":5})");
    EXPECT_EQ(events[2]["params"].dump(), R"({"stage":"00307"})");
    EXPECT_EQ(events[3]["params"].dump(), R"({"stage":"00008"})");
    // Player b's stage end counts from the last handled end, player a's at 100.
    EXPECT_EQ(events[4]["params"]["play_time"].get<double>(), 60.0);
    // The mark holds chapter and stage in one number, 307 for chapter 3, stage 7.
    EXPECT_EQ(PlayerPrefs::Instance().GetInt("quorfunnel.stage"), 307);
    EXPECT_FLOAT_EQ(QuorPlayTimer::LastPlayStartTime(), 160.0f);
}

TEST_F(QuorFunnelTest, EveryCallEventsCarryTheirParameters) {
    StartFunnel();
    Data::pbData.newUserInfo.loginDay = 12;
    QuorPlayTimer::PlayTime = 90.25f;
    // With PlayTime at 90.25, this mark makes the first tutorial end report 10.25 seconds.
    QuorPlayTimer::SetLastTutorialEndTime(80.0f);
    QuorFunnel::LogTutorialEnd(4);
    // Unlike stage ends, the same tutorial step is sent again. The first call moved the mark to
    // 90.25, so this one reports 0.
    QuorFunnel::LogTutorialEnd(4);
    QuorFunnel::LogAD("SummonAdPuppy");
    QuorFunnel::LogDungeon("MysteryDungeon", false, 42, "7");

    const auto events = Events();
    // The start step and the four calls above, with none of them held back as a repeat.
    ASSERT_EQ(events.size(), 5u);
    // The tutorial's play time is text, unlike the stage end's number.
    EXPECT_EQ(events[1]["params"].dump(), R"({"play_time":"10.25","stage":"00004"})");
    EXPECT_EQ(events[2]["params"].dump(), R"({"play_time":"0","stage":"00004"})");
    EXPECT_EQ(events[3].dump(), R"({"event":"WatchAD","params":{"ADposition":"SummonAdPuppy","loginDay":"00012"}})");
    EXPECT_EQ(
        events[4].dump(),
        R"({"event":"MysteryDungeon","params":{"stage":"00001","level":"00042","result":"lose","moreinfo":"7"}})");
    EXPECT_EQ(PlayerPrefs::Instance().GetInt("quorfunnel.tutorial_stage"), 4);
}

TEST_F(QuorFunnelTest, DevelopmentFlavorSendsNothingAndMarksATester) {
    QuorFunnel::Begin(ENV::develop());
    // A server time and a login day are supplied so that LogLoginday and LogRetention would have
    // something to store; the keys missing at the end are then due to the flavor alone.
    manager->servertime = DateTime(2025, 3, 4, 10, 0, 0);
    Data::pbData.newUserInfo.loginDay = 3;
    QuorFunnel::NewUserLog(NewUserStage::LoginComplete);
    QuorFunnel::LogPlayStart();
    QuorFunnel::LogAD("AD_GetMeat");
    QuorFunnel::LogLoginday();
    QuorFunnel::LogRetention();
    EXPECT_TRUE(QuorFunnel::noFunnel);
    EXPECT_TRUE(Data::isTester);
    // True although nothing is sent: checkFunnel does not mean that events go out, as the
    // unavailable service in the next test shows too.
    EXPECT_TRUE(QuorFunnel::checkFunnel);
    EXPECT_TRUE(EventNames().empty());
    // The marks are left out along with the events, so a development run does not use up the steps
    // of the install.
    for (const char* key : {"quorfunnel.loginday", "quorfunnel.retention.start", "quorfunnel.retention.day"})
        EXPECT_FALSE(PlayerPrefs::Instance().HasKey(key)) << key;
}

TEST_F(QuorFunnelTest, ServiceReadinessDecidesCollectionTheFirstEventAndPush) {
    struct Case {
        AnalyticsService::DependencyStatus status;
        bool ready;
    };
    const Case cases[] = {{AnalyticsService::DependencyStatus::Available, true},
                          {AnalyticsService::DependencyStatus::UnavailableMissing, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        // Both cases share one test, so the funnel, the marks, the logs and the event file are
        // cleared. Otherwise the first case's NewUser001v2 would still be on file in the second.
        ResetFunnel();
        PlayerPrefs::Instance().DeleteAll();
        logs.clear();
        std::filesystem::remove(AnalyticsService::FilePath());
        // Set before Begin, which bases its start on this status.
        AnalyticsService::SetDependencyStatus(c.status);
        QuorFunnel::Begin(ENV::now());
        // Part of the start is queued for the main thread; draining the queue runs it before the
        // checks.
        MainThreadQueue::Instance().Drain();
        EXPECT_TRUE(QuorFunnel::checkFunnel);
        EXPECT_EQ(AnalyticsService::AnalyticsCollectionEnabled(), c.ready);
        EXPECT_EQ(AnalyticsService::ReportsUncaughtExceptionsAsFatal(), c.ready);
        EXPECT_EQ(EventNames(), c.ready ? Strings{"NewUser001v2"} : Strings{});
        // The push permission is logged only when the service is ready, the same condition as for
        // collection and the first event.
        EXPECT_EQ(Logged(LogType::Log, "push permission: Authorized"), c.ready);
    }
}

TEST_F(QuorFunnelTest, FailedSendIsReportedAndTheTimeMarkStillMoves) {
    StartFunnel();
    // Switched on after the start, so only the stage end meets the failure.
    AnalyticsService::SetFailing(true);
    QuorPlayTimer::PlayTime = 50.0f;
    QuorFunnel::LogPlayEnd();
    EXPECT_TRUE(Logged(LogType::Warning, "QuorFunnel: the analytics service refused the event StageEnd"));
    // The mark moves even though the event was lost, so the next stage end would not count these
    // 50 seconds again.
    EXPECT_FLOAT_EQ(QuorPlayTimer::LastPlayEndTime(), 50.0f);
}

TEST_F(QuorFunnelTest, LoginDayKeepsTheHighestAndRetentionTheLatestServerDate) {
    StartFunnel();
    PlayerPrefs& prefs = PlayerPrefs::Instance();
    // The first two fields are what a launch sees; the other three are what must be stored after
    // it.
    struct Step {
        int64_t loginDay;
        DateTime server;
        int storedDay;
        std::string start, day;
    };
    // Login day and date are kept apart. Row two has a lower day, so 4 stays, but a later date,
    // which is stored; row three raises the day to 9 while its earlier date leaves 2025-03-06. The
    // start date stays that of row one.
    const Step steps[] = {
        {4, DateTime(2025, 3, 4, 23, 0, 0), 4, "2025-03-04", "2025-03-04"},
        {2, DateTime(2025, 3, 6, 1, 0, 0), 4, "2025-03-04", "2025-03-06"},
        {9, DateTime(2025, 3, 5, 12, 0, 0), 9, "2025-03-04", "2025-03-06"},
    };
    for (const Step& s : steps) {
        Data::pbData.newUserInfo.loginDay = s.loginDay;
        manager->servertime = s.server;
        QuorFunnel::LogLoginday();
        QuorFunnel::LogRetention();
        EXPECT_EQ(prefs.GetInt("quorfunnel.loginday"), s.storedDay);
        EXPECT_EQ(prefs.GetString(QuorFunnel::r_Key), s.start);
        EXPECT_EQ(prefs.GetString(QuorFunnel::r_dayKey), s.day);
    }
    // A start date without a day date takes today's.
    prefs.DeleteKey(QuorFunnel::r_dayKey);
    QuorFunnel::LogRetention();
    // The server time is still that of the last row. With no stored day to compare against, the
    // earlier 2025-03-05 is now accepted.
    EXPECT_EQ(prefs.GetString(QuorFunnel::r_dayKey), "2025-03-05");
}
}  // namespace
