#pragma once
#include <cstdint>

// The rage skill's state: a flat attack bonus on every normal attack while it runs, 0 otherwise.
class Rage {
public:
    int64_t TotalRageBuffValue = 0;
};
