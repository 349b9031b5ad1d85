#pragma once

// The boss dungeon's entry panel. Until it is built, it is only whether it exists and is open, and how often it
// was asked to show or hide.
class BossDungeonInfoPanel {
public:
    static inline bool exists = false;
    static inline bool active = false;
    static inline int visibilityCalls = 0;

    static bool IsOpen() { return exists && active; }
    static void SetVisiblePanel(int toggle) {
        active = exists && toggle == 1;
        ++visibilityCalls;
    }
    static void ResetForTests() {
        exists = false;
        active = false;
        visibilityCalls = 0;
    }
};
