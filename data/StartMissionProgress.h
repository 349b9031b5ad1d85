#pragma once
#include <cstdint>

// The starting missions' progress counter as the adders reach it. The starting-mission screen installs itself;
// until one is installed the progress is dropped. Main thread only.
class StartMissionProgress {
public:
    virtual ~StartMissionProgress() = default;

    // Adds value to the open, unclaimed starting missions of this mission kind.
    virtual void AddMissionProgress(int kind, int64_t value) = 0;

    static StartMissionProgress* Installed();
    // Null uninstalls. The installer keeps the target alive while it is installed.
    static void Install(StartMissionProgress* target);
};
