#pragma once
#include "engine/core/KeyCode.h"

// Key presses raised by tests and the runner in place of a device.
class Input {
public:
    // True during the one frame after the key was pressed.
    static bool GetKeyDown(KeyCode key);
    // A press between frames shows in the next frame; one during a frame shows in the frame after it.
    static void PressKey(KeyCode key);

private:
    friend class Engine;
    static void BeginFrame();
    static void EndFrame();
    static void Reset();
};
