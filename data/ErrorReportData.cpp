#include "data/ErrorReportData.h"

#include "data/DataBackend.h"
#include "engine/json/Json.h"

std::string ErrorReportData::Get(const std::string& condition, const std::string& stackTrace, LogType type) {
    return ToJson(ErrorReportData{stackTrace, condition, LogTypeName(type)});
}

void ErrorReportData::Send(const std::string& condition, const std::string& stackTrace, LogType type) {
    DataBackend* backend = DataBackend::Installed();
    if (!backend) return;
    // A failure is a warning, not an error: an error here would be reported through this same path.
    backend->SaveErrorReport(
        Get(condition, stackTrace, type), [](const std::string&) { Debug::Log("Error report sent"); },
        [](const std::string& error) { Debug::LogWarning("Error report not sent: " + error); });
}
