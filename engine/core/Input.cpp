/*
 * Turns key and pointer events into state that stays steady for a frame. Presses gather in pressed
 * until BeginFrame moves them to down, which EndFrame empties, and held is rebuilt from holding
 * and down.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <vector>

namespace {
std::vector<KeyCode> pressed;
std::vector<KeyCode> down;
// Keys held by HoldKey until their release; held is what the current frame reads.
std::vector<KeyCode> holding;
std::vector<KeyCode> held;
bool pointerHeld = false;
bool pointerPressed = false;
bool pointerDown = false;
Vector3 pointerPosition;

bool Contains(const std::vector<KeyCode>& keys, KeyCode key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}
}  // namespace

bool Input::GetKeyDown(KeyCode key) {
    return Contains(down, key);
}

void Input::PressKey(KeyCode key) {
    pressed.push_back(key);
}

bool Input::GetKey(KeyCode key) {
    return Contains(held, key);
}

void Input::HoldKey(KeyCode key) {
    if (Contains(holding, key)) return;
    holding.push_back(key);
    pressed.push_back(key);
}

void Input::ReleaseKey(KeyCode key) {
    std::erase(holding, key);
}

void Input::SetPointerHeld(bool isHeld) {
    // Takes effect at once, even inside a frame, unlike keys and pointer presses, which wait for
    // BeginFrame.
    pointerHeld = isHeld;
}

bool Input::AnyKeyOrPointerHeld() {
    return pointerHeld || !held.empty();
}

bool Input::PointerHeld() {
    return pointerHeld;
}

void Input::PressPointer(float x, float y) {
    pointerPressed = true;
    pointerPosition = Vector3(x, y);
}

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && pointerDown;
}

Vector3 Input::mousePosition() {
    return pointerPosition;
}

void Input::BeginFrame() {
    pointerDown = pointerPressed;
    pointerPressed = false;
    // A press raised later in this frame lands in the emptied list and waits for the next
    // BeginFrame.
    down.swap(pressed);
    pressed.clear();
    held = holding;
    // A key held and released between two frames is gone from holding but present in down, so it
    // still counts as held for this frame.
    for (KeyCode key : down) {
        if (!Contains(held, key)) held.push_back(key);
    }
}

void Input::EndFrame() {
    down.clear();
    pointerDown = false;
}

void Input::Reset() {
    pressed.clear();
    down.clear();
    holding.clear();
    held.clear();
    pointerHeld = false;
    pointerPressed = false;
    pointerDown = false;
    pointerPosition = Vector3();
}
