#pragma once
#include <map>
#include <string>

#include "backend/NewUserStage.h"
#include "data/ENVData.h"
#include "engine/core/Singletone.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/time/DateTime.h"

// Reports the player's progress to the analytics service: the new-user steps (once per install), stage starts and
// ends (once per stage and player), dungeon runs, watched advertisements, tutorial ends and the start routine's
// progress (once per step count and player). Its object lives from the loading scene on, drives the play timer
// each frame and keeps the retention dates and the highest login day in the preferences. In the development
// flavor nothing is sent and the player counts as a tester. Main thread only.
class QuorFunnel final : public Singletone<QuorFunnel> {
public:
    using Parameter = AnalyticsService::Parameter;

    static inline const std::string r_Key = "quorfunnel.retention.start";
    static inline const std::string r_dayKey = "quorfunnel.retention.day";
    static inline const std::string KEY_IS_NEW_USER = "quorfunnel.isNewUser";
    static inline const std::string KEY_STAGE = "quorfunnel.stage";
    static inline const std::string KEY_TUTORIAL_STAGE = "quorfunnel.tutorial_stage";
    static inline const std::string KEY_LOGINDAY = "quorfunnel.loginday";

    // Nothing is sent, and the login-day and retention preferences stay as they are.
    static inline bool noFunnel = false;
    // The funnel object has started; the start routine waits for it.
    static inline bool checkFunnel = false;
    static const std::map<NewUserStage, std::string> newUserLogs;

    // Created on first read: 1 when the preference "login_type" does not exist yet, else 0.
    static bool isNewUser();
    static void SetIsNewUser(bool value);

    static void NewUserLog(NewUserStage logStage);
    static void LogPlayStart();
    static void LogPlayEnd();
    static void LogDungeon(const std::string& dungeonName, bool isWin, int level, const std::string& moreinfo);
    static void LogTutorialEnd(int tutorialStage);
    static void LogAD(const std::string& adName);
    static void LoadComplete(int stage);
    static void LogLoginday();
    // The server date of the first game-scene start, and the latest server date seen.
    static void LogRetention();
    // The date parser's report of an unreadable text; nothing is sent.
    static void TimeErrReport(const std::string& time);

    static Parameter Param(const std::string& key, const std::string& value);
    static Parameter Param(const std::string& key, int64_t value);
    static Parameter Param(const std::string& key, double value);
    // Decimal with leading zeros up to five digits: 307 gives "00307".
    static std::string FiveDigits(int64_t value);

    // The object's start for a flavor: the play timer, the development flavor's silence, checkFunnel, and the
    // analytics service's readiness.
    static void Begin(const ENVData& flavor);

    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    static void ResetForTests();

private:
    static void Send(const std::string& name, const std::vector<Parameter>& parameters);
    static void OnDependencies(AnalyticsService::DependencyStatus status);
};
