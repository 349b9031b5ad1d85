#pragma once

// Stand-in of the mate-rescue selection pop-up until the mate rescue is built: it counts how often the hub opened
// it and how often a retry asked it to start again. It changes no saved data.
class DungeonBuddyPop {
public:
    static inline int hubOpenings = 0;
    static inline int restarts = 0;

    // The hub row with a ticket: the pop-up at sort order 50.
    static void ShowFromHub() { ++hubOpenings; }
    // The failure pop-up's retry: the selection's start.
    static void StartAgain() { ++restarts; }

    static void ResetForTests() { hubOpenings = restarts = 0; }
};
