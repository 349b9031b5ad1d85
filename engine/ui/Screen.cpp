/*
 * Keeps one screen state for the whole program; SetResolution also resets the safe area, so a
 * narrower safe area has to be set after it.
 */
#include "engine/ui/Screen.h"

#include <algorithm>

namespace {
struct ScreenState {
    int width = Screen::DefaultWidth;
    int height = Screen::DefaultHeight;
    Rect safeArea{0.0f, 0.0f, static_cast<float>(Screen::DefaultWidth), static_cast<float>(Screen::DefaultHeight)};
};

ScreenState screen;

Rect WholeScreen() {
    return {0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)};
}
}  // namespace

int Screen::width() {
    return screen.width;
}

int Screen::height() {
    return screen.height;
}

Rect Screen::safeArea() {
    return screen.safeArea;
}

void Screen::SetResolution(int width, int height) {
    screen.width = std::max(width, 1);
    screen.height = std::max(height, 1);
    screen.safeArea = WholeScreen();
}

void Screen::SetSafeArea(Rect area) {
    // An area wholly off the screen ends up with zero size.
    screen.safeArea = area.Intersect(WholeScreen());
}

void Screen::Reset() {
    screen = ScreenState{};
}
