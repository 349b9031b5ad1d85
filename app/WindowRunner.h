#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/RunOptions.h"
#include "engine/render/DrawList.h"

class SdlWindow;

// What a run that draws adds to the frame loop: the desktop window with its input and sound (--window), the clicks
// put on the window's event queue at their game times, and the screenshot and layout written when the run stops.
// Without a window the screenshot is drawn off-screen all the same and needs no display.
class WindowRunner {
public:
    // Frames shown per wall second at most while the fast runner steps faster than that.
    static constexpr double DrawsPerSecond = 60.0;

    explicit WindowRunner(RunOptions options);
    ~WindowRunner();

    // Sizes the screen and opens the window and its sound when the options ask; false with the reason in *error.
    bool Start(std::string* error);
    // Hooks into the runner's frames; a run that draws nothing gets no hooks.
    void Attach(HeadlessRunner& runner);
    // A screenshot or layout could not be written.
    bool Failed() const { return failed; }

private:
    void BeforeFrame();
    void AfterFrame();
    void AtStop();
    bool DrawDue() const;
    // The current frame as the renderer sees it, with the scene's cameras.
    DrawList Frame() const;

    RunOptions options;
    std::unique_ptr<SdlWindow> window;
    // Clicks not yet put on the queue, earliest first.
    std::vector<RunOptions::Click> pending;
    std::chrono::steady_clock::time_point lastDraw;
    bool failed = false;
};
