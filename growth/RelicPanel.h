#pragma once

// The relic view of the library group. Until it is built, it counts how often its open handler ran.
class RelicPanel {
public:
    static inline int relicOpens = 0;

    static void _OnClickRelic() { ++relicOpens; }

    static void ResetForTests() { relicOpens = 0; }
};
