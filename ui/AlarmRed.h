#pragma once
#include "engine/ui/UiBehaviour.h"

// The red-dot pass. Its alarm conditions come with the screens they watch; until then a pass finds nothing, but it
// already keeps the guard against running inside itself and raises the change flag that the frame loop turns into
// the alarm-changed event.
class AlarmRed : public UiBehaviour {
public:
    // True only while a pass runs.
    static inline bool isChecking = false;
    // Set when a pass completes; the game manager clears it.
    static inline bool alarmChange = false;

    // Runs the pass to its end, unless one is already running.
    static void Check();
    static void CheckRoutine();

    static void ResetForTests();
};
