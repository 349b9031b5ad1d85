#pragma once
#include <string>

// A timed party-side buff, shaped like an enemy's debuff.
struct Buff {
    enum class BUFF_TYPE { MARKING = -1, ATTACK_DAMAGE = 0, ATTACK_SPEED = 1, CRITICAL_RATE = 2 };

    std::string name;
    BUFF_TYPE type = BUFF_TYPE::MARKING;
    float value = 0;
    float time = 0;
    int stack = 1;
};
