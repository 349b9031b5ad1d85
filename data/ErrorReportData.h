#pragma once
#include <string>

#include "engine/core/Debug.h"

// One run-time error as the backend's error log keeps it.
struct ErrorReportData {
    std::string stackTrace;
    // The logged message.
    std::string condition;
    // "Error", "Assert" or "Exception".
    std::string type;

    template <class V>
    void Visit(V& v) {
        v("stackTrace", stackTrace);
        v("condition", condition);
        v("type", type);
    }

    // The JSON text of one report.
    static std::string Get(const std::string& condition, const std::string& stackTrace, LogType type);
    // Posts the report; best effort, both outcomes are only logged.
    static void Send(const std::string& condition, const std::string& stackTrace, LogType type);
};
