/*
 * Runs one table read, turns a SheetError into a log line and an offer to retry, and keeps the
 * last error and the failure handler in function-local statics shared by all steps.
 */
#include "data/tables/TableStep.h"

#include "data/ExcelLoadForService.h"
#include "data/tables/SheetTable.h"
#include "engine/core/Debug.h"

namespace {
std::string& Error() {
    static std::string error;
    return error;
}

TableStep::FailureHandler& Handler() {
    static TableStep::FailureHandler handler;
    return handler;
}

void ShowNetworkMessage(const std::string&, TableStep::Action retry) {
    if (ExcelLoadForService* service = ExcelLoadForService::inst())
        service->ShowNetworkMessage(std::move(retry));
    else
        Debug::LogError("TableStep: no table loader to show the network message");
}
}  // namespace

bool TableStep::Run(const std::function<void()>& read, const Action& success) {
    try {
        read();
    } catch (const SheetError& error) {
        Error() = error.what();
        Debug::LogError("Table data: " + Error());
        // The closure copies read and success, since the retry may run after Run has returned and
        // the caller's own objects are gone.
        const Action retry = [read, success] { Run(read, success); };
        if (Handler())
            Handler()(Error(), retry);
        else
            ShowNetworkMessage(Error(), retry);
        return false;
    }
    // Cleared before success runs, so the error of a further step that fails inside success is
    // still there afterwards.
    Error().clear();
    if (success) success();
    return true;
}

const std::string& TableStep::LastError() {
    return Error();
}

void TableStep::SetFailureHandler(FailureHandler handler) {
    Handler() = std::move(handler);
}
