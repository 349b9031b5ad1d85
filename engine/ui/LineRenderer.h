#pragma once
#include <array>

#include "engine/ui/Graphic.h"
#include "engine/ui/Vector2.h"

// A straight line between two points of its object's rect space (the pivot is the origin), drawn in color and
// width units thick. It takes no taps.
class LineRenderer final : public Graphic {
public:
    static constexpr int positionCount = 2;
    float width = 12.0f;

    LineRenderer() { raycastTarget = false; }

    // Out-of-range indices are ignored (a warning in the log).
    void SetPosition(int index, Vector2 point);
    Vector2 GetPosition(int index) const;

private:
    std::array<Vector2, positionCount> points{};
};
