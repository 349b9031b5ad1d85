#pragma once
#include "engine/core/InstanceList.h"
#include "engine/ui/UiBehaviour.h"

class GameObject;

enum class RenderMode {
    ScreenSpaceOverlay,
    // Laid out and hit-tested as an overlay: there is no camera model behind it.
    ScreenSpaceCamera,
};

// A surface that UI objects draw on. A root canvas (one with no canvas above it) covers the screen and sorts by its
// own sortingOrder: a higher order draws in front. A nested canvas draws as part of the canvas above it, unless it
// overrides sorting, in which case it sorts on its own like a root. A disabled canvas shows and hits nothing.
class Canvas final : public UiBehaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;

    bool isRootCanvas() const;
    // The outermost canvas above this one, or this one.
    const Canvas& rootCanvas() const;
    // Screen pixels per canvas unit: the root's CanvasScaler's value while it is enabled, else 1.
    float scaleFactor() const;

    // The canvas the object draws on: the nearest one on the object or above it, or nullptr.
    static Canvas* Of(const GameObject& object);

    // Finds of canvases, a raycast's and each drawn frame's, read the list of canvases (InstanceList).
    using Listed = Canvas;

private:
    InstanceList<Canvas> listed{this};
};
