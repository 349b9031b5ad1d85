#include "data/ErrorReportData.h"

#include "data/DataBackend.h"
#include "engine/io/DataPath.h"
#include "engine/json/Json.h"

namespace {
// The data folder's path is the key of the save files; a message that names a file in it (an exception's text,
// say) leaves the device without it.
std::string WithoutDataFolder(std::string text) {
    static constexpr std::string_view Placeholder = "<data folder>";
    const std::string folder = DataPath::Get();
    if (folder.size() <= 1) return text;  // the root folder: every slash would go
    for (std::size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at + Placeholder.size()))
        text.replace(at, folder.size(), Placeholder);
    return text;
}
}  // namespace

std::string ErrorReportData::Get(const std::string& condition, const std::string& stackTrace, LogType type) {
    return ToJson(ErrorReportData{WithoutDataFolder(stackTrace), WithoutDataFolder(condition), LogTypeName(type)});
}

void ErrorReportData::Send(const std::string& condition, const std::string& stackTrace, LogType type) {
    DataBackend* backend = DataBackend::Installed();
    if (!backend) return;
    // A failure is a warning, not an error: an error here would be reported through this same path.
    backend->SaveErrorReport(
        Get(condition, stackTrace, type), [](const std::string&) { Debug::Log("Error report sent"); },
        [](const std::string& error) { Debug::LogWarning("Error report not sent: " + error); });
}
