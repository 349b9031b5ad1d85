#pragma once
#include "engine/render/DrawList.h"

// Puts a frame's draw list somewhere: a window or an image. A headless run has none and builds no draw lists.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Draw(const DrawList& list) = 0;
};
