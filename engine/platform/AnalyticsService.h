#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// Stand-in for the phone's analytics service and its crash reporter. Each event is written as one JSON line,
// {"event": name, "params": {name: value, ...}} with the parameters in the order given, to "analytics.jsonl" in the
// data folder. Collection is off until switched on; events sent while it is off are dropped, as the service
// drops them. Tests choose the readiness answer and can make sending fail. Main thread only.
class AnalyticsService {
public:
    enum class DependencyStatus { Available, UnavailableMissing, UnavailableOther };
    using Value = std::variant<std::string, int64_t, double>;
    using Parameter = std::pair<std::string, Value>;

    static constexpr const char* FileName = "analytics.jsonl";

    // Asks whether the service can run; answers with the chosen status (Available unless a test chose another).
    static void CheckAndFixDependencies(const std::function<void(DependencyStatus)>& done);
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool AnalyticsCollectionEnabled();
    // The crash reporter's switch: uncaught exceptions reported as fatal.
    static void SetReportUncaughtExceptionsAsFatal(bool fatal);
    static bool ReportsUncaughtExceptionsAsFatal();

    // False with the reason in error when the event could not be recorded; a dropped event (collection off) is
    // no failure.
    static bool LogEvent(const std::string& name, const std::vector<Parameter>& parameters,
                         std::string* error = nullptr);
    static std::string FilePath();

    // For tests.
    static void SetDependencyStatus(DependencyStatus status);
    static void SetFailing(bool failing);
    static void ResetForTests();
};
