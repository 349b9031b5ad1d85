#include "engine/core/Input.h"

#include <algorithm>
#include <vector>

namespace {
std::vector<KeyCode> pressed;
std::vector<KeyCode> down;
}  // namespace

bool Input::GetKeyDown(KeyCode key) {
    return std::find(down.begin(), down.end(), key) != down.end();
}

void Input::PressKey(KeyCode key) {
    pressed.push_back(key);
}

void Input::BeginFrame() {
    down.swap(pressed);
    pressed.clear();
}

void Input::EndFrame() {
    down.clear();
}

void Input::Reset() {
    pressed.clear();
    down.clear();
}
