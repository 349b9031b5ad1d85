#pragma once
#include <memory>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/RenderTable.h"

// A resizable desktop window that shows draw lists and stands in for the phone's screen and keys: a left click
// becomes a tap at that point (UiInput::Tap), Escape the back key (KeyCode::Escape), a new window size the
// screen's (Screen::SetResolution), and closing the window asks the game to quit (Application::Quit). Main
// thread only.
class SdlWindow {
public:
    // The screen takes the window's size. nullptr with the reason in *error when SDL has no display, and when it
    // would fall back to its offscreen or dummy driver that the environment (SDL_VIDEODRIVER) did not ask for.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height, const RenderTable& table,
                                           std::string* error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Handles what the window was told since the last call. Call it between frames.
    void PollEvents();
    // Puts a left click at a window point (pixels from the top left corner) on SDL's event queue, as a mouse
    // would; the next PollEvents taps there.
    void PushClick(int x, int y);
    void Present(const DrawList& list);

    int taps() const { return tapCount; }

private:
    SdlWindow();
    struct State;
    std::unique_ptr<State> state;
    int tapCount = 0;
};
