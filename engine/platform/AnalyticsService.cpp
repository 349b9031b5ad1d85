/*
 * Appends analytics events as JSON lines to a file in the data folder, steered by switches in one
 * shared, unlocked state. An event meets the scripted failure first, then the collection switch,
 * then the file, and the first of these that stops it decides the result.
 */
#include "engine/platform/AnalyticsService.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/io/DataPath.h"

namespace {
struct State {
    AnalyticsService::DependencyStatus status = AnalyticsService::DependencyStatus::Available;
    bool collection = false;
    bool fatal = false;
    bool failing = false;
};

State& Current() {
    static State state;
    return state;
}

void Fail(std::string* error, const std::string& reason) {
    if (error) *error = reason;
}
}  // namespace

void AnalyticsService::CheckAndFixDependencies(const std::function<void(DependencyStatus)>& done) {
    if (done) done(Current().status);
}

void AnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
    Current().collection = enabled;
}

bool AnalyticsService::AnalyticsCollectionEnabled() {
    return Current().collection;
}

void AnalyticsService::SetReportUncaughtExceptionsAsFatal(bool fatal) {
    Current().fatal = fatal;
}

bool AnalyticsService::ReportsUncaughtExceptionsAsFatal() {
    return Current().fatal;
}

bool AnalyticsService::LogEvent(const std::string& name, const std::vector<Parameter>& parameters, std::string* error) {
    // Tested before the collection switch, so a scripted failure is reported even while collection
    // is off.
    if (Current().failing) {
        Fail(error, "the analytics service refused the event " + name);
        return false;
    }
    if (!Current().collection) return true;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& parameter : parameters) {
        // Each value keeps its own JSON type: the integer 3 is written as 3, the double as 3.0. A
        // repeated name overwrites the earlier value.
        std::visit([&params, &parameter](const auto& v) { params[parameter.first] = v; }, parameter.second);
    }
    const nlohmann::ordered_json line = {{"event", name}, {"params", std::move(params)}};
    std::ofstream file(FilePath(), std::ios::app);
    // Line breaks inside strings are escaped, so an event stays on one line. Invalid UTF-8 is
    // replaced, where the default handler would throw.
    if (file) file << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    // Flushed before the check, so a write that fails only when the buffer empties is noticed; a
    // failed open ends in the same check.
    file.flush();
    if (!file) {
        Fail(error, "the analytics file could not be written");
        return false;
    }
    return true;
}

std::string AnalyticsService::FilePath() {
    return DataPath::Get() + "/" + FileName;
}

void AnalyticsService::SetDependencyStatus(DependencyStatus status) {
    Current().status = status;
}

void AnalyticsService::SetFailing(bool failing) {
    Current().failing = failing;
}

void AnalyticsService::ResetForTests() {
    Current() = State();
}
