#pragma once
#include "engine/time/DateTime.h"

// The clock of a seeded run: it starts at a UTC time the seed picks and then moves only with the game's unscaled
// time, so two runs with one seed read the same times whatever the wall clock says. The game and the local
// backend pick the same start from the same seed.
class SeededClock {
public:
    // Midnight UTC of 1 January 2027 plus seed minutes; seed 0 or more.
    static DateTime StartOf(int seed);
    // The device clock from now on: StartOf(seed) plus the unscaled game time of the latest frame, on any thread.
    static void Install(int seed);
};
