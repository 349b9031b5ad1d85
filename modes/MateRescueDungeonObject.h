#pragma once
#include "engine/core/Behaviour.h"

// The mate-rescue dungeon's enemy. Until the dungeon is built it only starts, scrolls and ends.
class MateRescueDungeonObject final : public Behaviour {
public:
    bool isEnd = false;
    int initializeCount = 0;
    float scrolled = 0;

    void initializeDungeon() {
        ++initializeCount;
        isEnd = false;
    }
    void MoveObject(float speed);
};
