#pragma once
#include "engine/core/Behaviour.h"

// The gold dungeon's target. Until the dungeon is built it only starts and scrolls.
class GoldDungeonObject final : public Behaviour {
public:
    int initializeCount = 0;
    float scrolled = 0;

    void InitializeDungeon() { ++initializeCount; }
    void MoveObject(float speed);
};
