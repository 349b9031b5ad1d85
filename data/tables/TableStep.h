#pragma once
#include <functional>
#include <string>

// One table reader of the start routine. The reader fills the table store from the sheet store and throws a
// SheetError on a sheet it cannot read; success then never runs. Instead the error, which names the sheet, row and
// column, is logged and the failure handler runs (by default the loading scene's network message, whose button
// runs the step again), so a bad table set never leaves the loading screen waiting without a word.
class TableStep {
public:
    using Action = std::function<void()>;
    using FailureHandler = std::function<void(const std::string& error, Action retry)>;

    // Runs read; on success runs success and returns true.
    static bool Run(const std::function<void()>& read, const Action& success);
    // The error of the last step that failed; empty after a step that succeeded.
    static const std::string& LastError();

    // Replaces the failure handler (tests; empty restores the network message).
    static void SetFailureHandler(FailureHandler handler);
};
