#pragma once
#include <string>

#include "engine/render/DrawList.h"

// A draw list as JSON, for tests and tools that need to know where things were drawn:
//   {"width": W, "height": H, "clear": "#RRGGBBAA",
//    "items": [{"type": "fill" | "sprite" | "text", "path": "Canvas/Panel/Button", "rect": [left, top, width, height],
//               "color": "#RRGGBBAA", "kind": ..., "text": ...}, ...]}
// back to front, in window pixels. A sprite's colour is its placeholder's, a text's that of its first run; "path"
// is left out for a camera's area, "kind" and "text" where they do not apply.
class DrawListJson {
public:
    static std::string Write(const DrawList& list);
    // "#RRGGBBAA".
    static std::string Hex(Color color);
};
