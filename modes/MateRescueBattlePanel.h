#pragma once

// Stand-in of the mate-rescue battle screen until the mate rescue is built: it counts how often the shared
// pop-ups led out of a finished rescue. It changes no saved data.
class MateRescueBattlePanel {
public:
    static inline int leaves = 0;

    // The way back from a finished rescue (receive, close, or a refused advertisement retry).
    static void LeaveFinishedRun() { ++leaves; }

    static void ResetForTests() { leaves = 0; }
};
