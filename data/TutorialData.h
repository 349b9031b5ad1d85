#pragma once
#include <cstdint>

// One row of the tutorial-quest table.
struct TutorialData {
    int32_t Index = 0;
};
