#pragma once

// The PvP lobby pop-up. Until it is built, it counts how often its close handler ran.
class PvpPop {
public:
    static inline int closes = 0;

    static void _OnClickClose() { ++closes; }

    static void ResetForTests() { closes = 0; }
};
