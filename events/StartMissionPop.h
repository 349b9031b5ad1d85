#pragma once
#include "engine/core/Singletone.h"

// The starting missions; this stand-in keeps the last progress it was given.
class StartMissionPop final : public Singletone<StartMissionPop> {
public:
    int lastIndex = -1;
    int total = 0;

    void AddMissionProgress(int index, int value) {
        lastIndex = index;
        total += value;
    }
};
