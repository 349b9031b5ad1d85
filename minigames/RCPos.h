#pragma once
#include "engine/core/ObjectRef.h"
#include "engine/ui/RectTransform.h"

// One cell of the recruit game's 9 x 9 board: column x and row y (0 to 8, left to right and top to bottom) and
// its rect in the scene, whose position is the cell's centre.
struct RCPos {
    int x = 0;
    int y = 0;
    ObjectRef<RectTransform> rt;
};
