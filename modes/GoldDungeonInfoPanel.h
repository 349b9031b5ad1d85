#pragma once

// The gold dungeon's entry panel. Until it is built, it keeps the last visibility it was asked for and counts
// the requests.
class GoldDungeonInfoPanel {
public:
    static inline int lastToggle = -1;
    static inline int visibilityCalls = 0;

    static void SetVisiblePanel(int toggle) {
        lastToggle = toggle;
        ++visibilityCalls;
    }

    static void ResetForTests() {
        lastToggle = -1;
        visibilityCalls = 0;
    }
};
