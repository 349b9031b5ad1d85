#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Vector2.h"

class GameObject;
class Selectable;

// Taps raised by tests and the scripted player in place of a touch screen. A tap is delivered at once, on the
// calling thread (the main thread), and also shows as a touch that begins: during the next frame when tapped
// between frames, during the frame after when tapped inside one (as Input does for keys).
class UiInput {
public:
    enum class TouchPhase { Began };
    struct Touch {
        Vector2 position;
        TouchPhase phase = TouchPhase::Began;
    };

    // Hit-tests the point (EventSystem::RaycastAll) and clicks the nearest active and enabled click handler
    // (Button, Toggle) on the front-most object hit or above it. A front-most object without one takes the tap,
    // and nothing is clicked: what lies in front shields what lies behind. True when a click was delivered and
    // taken (the control was interactable).
    static bool Tap(Vector2 screenPoint);
    // What a Tap at the point would reach: the object holding the click handler it would deliver to, or, when
    // the front-most object hit has none above it, that object (it shields what lies behind). nullptr when
    // nothing is hit.
    static GameObject* TapTarget(Vector2 screenPoint);
    // Clicks the control found by FindClickable at the centre of its rect, without hit-testing, so a control hidden
    // behind another one still gets it. False when there is none or it refused the click.
    static bool TapButton(std::string_view path);
    // The earliest created active click handler whose object's path ends with path (ObjectPath): names separated by
    // '/', each the parent of the next ("Panel/OkButton"), a place among same-named siblings where one is given
    // ("skillPanel/slot[2]"); a leading '/' anchors the first name at a root object. includeInactive also finds
    // handlers on inactive objects. Reads only the controls of the path's last name (ClickableIndex).
    static Selectable* FindClickable(std::string_view path, bool includeInactive = false);
    // FindClickable for each path: entry i is the control of paths[i] or null.
    static std::vector<Selectable*> FindClickables(const std::vector<std::string>& paths, bool includeInactive = false);

    // A press that lasts: the button a Tap at the point (or TapButton of the path) would reach gets its press now
    // and its release and click at Release. A tap on a button is a press, a release and a click at once. False
    // when no button took the press; a press still held is released first.
    static bool Hold(Vector2 screenPoint);
    static bool HoldButton(std::string_view path);
    // Ends the held press: the button's release, then its click while it still takes one. False when none is held.
    static bool Release();

    // Where the last tap landed: "the current pointer position".
    static Vector2 pointerPosition();
    // 1 while the last tap shows as a beginning touch, else 0.
    static int touchCount();
    // The touch of the last tap; valid while touchCount() is 1.
    static Touch GetTouch(int index);

    static void Reset();
};
