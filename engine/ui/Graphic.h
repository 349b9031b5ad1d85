#pragma once
#include "engine/ui/Color.h"
#include "engine/ui/UiBehaviour.h"

// Something a canvas draws. While enabled, on an active object under a canvas, with raycastTarget set, its rect
// takes part in hit-testing (EventSystem), whatever its alpha.
class Graphic : public UiBehaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;

protected:
    Graphic() = default;
};
