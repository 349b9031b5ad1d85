#pragma once
#include "engine/core/KeyCode.h"
#include "engine/core/Vector3.h"

// Key presses and holds raised by the window, tests and the runner in place of a device.
class Input {
public:
    // True during the one frame after the key was pressed.
    static bool GetKeyDown(KeyCode key);
    // A press between frames shows in the next frame; one during a frame shows in the frame after it.
    static void PressKey(KeyCode key);

    // True in every frame from the one its press shows in (as GetKeyDown) until its release; a PressKey holds the
    // key for that one frame.
    static bool GetKey(KeyCode key);
    // A press that lasts until ReleaseKey; holding a key already held changes nothing.
    static void HoldKey(KeyCode key);
    // The release shows from the next frame on; a key still to show its press shows it for one frame first.
    static void ReleaseKey(KeyCode key);

    // A finger or mouse button is down; the window and the button holds set it.
    static void SetPointerHeld(bool held);
    // Some key (GetKey) or the pointer is held in this frame.
    static bool AnyKeyOrPointerHeld();
    static bool PointerHeld();

    // The primary pointer (a finger, the left mouse button) went down at the screen point, in pixels from the
    // bottom left. It shows as GetKeyDown does: in the next frame, or the frame after when pressed inside one.
    static void PressPointer(float x, float y);
    // True during the one frame the pointer's press shows in; only button 0, the primary one, exists.
    static bool GetMouseButtonDown(int button);
    // Where the pointer last went down.
    static Vector3 mousePosition();

private:
    friend class Engine;
    static void BeginFrame();
    static void EndFrame();
    static void Reset();
};
