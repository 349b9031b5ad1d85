#pragma once

// The mini-game's refill clock, checked every frame by the game manager. Nothing refills until it is built.
class ConcenGame {
public:
    static inline int checks = 0;

    static void CheckTime() { ++checks; }
};
