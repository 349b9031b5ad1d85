#pragma once

// One level of the gold dungeon: the target's life and what clearing it pays.
struct GoldDungeonData {
    float baseHp = 0;
    float exp = 0;
    float gold = 0;
};
