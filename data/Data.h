#pragma once
#include "data/PrivateData.h"
#include "data/PublicData.h"

// The live player data. Main thread only.
class Data {
public:
    static PublicData pbData;
    static PrivateData prData;
    // Nothing is saved before start-up allows it.
    static bool allowSave;
    static bool isTester;

    // Back to a new player's records, saving not allowed (for tests).
    static void Reset();
};
