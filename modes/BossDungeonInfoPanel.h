#pragma once

// The boss dungeon's entry panel. Until it is built, it is only whether it exists and is open.
class BossDungeonInfoPanel {
public:
    static inline bool exists = false;
    static inline bool active = false;

    static bool IsOpen() { return exists && active; }
    static void ResetForTests() {
        exists = false;
        active = false;
    }
};
