/*
 * Connects a run to its window, sound and output files through three hooks that the frame loop
 * calls. Before a frame, due clicks go onto the window's queue and its events are polled; after
 * it, the scene is built into a draw list and presented. At the stop a fresh draw list feeds the
 * screenshot and the layout, which therefore work without a window. Start has to succeed before
 * the frames run, since the presence of the window decides what the frame hooks do.
 */
#include "app/WindowRunner.h"

#include <algorithm>

#include "app/PlayLog.h"
#include "battle/OrthoCamera.h"
#include "data/LanguageManager.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/AtomicFile.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/DrawListJson.h"
#include "engine/render/RenderTable.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/ui/Screen.h"

namespace {
constexpr const char* Title = "Puppy Idle";

// The scene's world cameras; none when the scene has no camera, so the renderer takes its default one.
std::vector<WorldView> SceneViews(const RenderTable& table) {
    std::vector<WorldView> views;
    for (const OrthoCamera* camera : Object::FindObjectsOfType<OrthoCamera>()) {
        // Disabled cameras add no view, so a scene whose cameras are all disabled gives the same
        // empty list as one without cameras.
        if (!camera->enabled()) continue;
        WorldView view;
        view.eye = camera->gameObject().position();
        view.orthographicSize = camera->orthographicSize;
        view.viewport = camera->rect;
        view.background = table.camera().background;
        views.push_back(view);
    }
    return views;
}
}  // namespace

WindowRunner::WindowRunner(RunOptions options) : options(std::move(options)) {
    // The lambda captures nothing, so the translator does not depend on this object's lifetime.
    DrawListBuilder::SetTranslator([](const std::string& key) { return LanguageManager::TranslateSingleWord(key); });
    // Reads the member through this, because the parameter of the same name has already been moved
    // from.
    pending = this->options.clicks;
    std::stable_sort(pending.begin(), pending.end(),
                     [](const RunOptions::Click& a, const RunOptions::Click& b) { return a.seconds < b.seconds; });
}

// Only a run with a window has installed the SDL sound backend, so other runs leave the audio
// service alone.
WindowRunner::~WindowRunner() {
    // The SDL sound goes before SDL does.
    if (window) AudioService::SetBackend(nullptr);
    window.reset();
}

bool WindowRunner::Start(std::string* error) {
    if (options.headless) {
        if (options.width > 0) Screen::SetResolution(options.width, options.height);
        return true;
    }
    // Width and height fall back separately to half the default size: 800 by 0 opens a window 800
    // wide and half the default height.
    const int width = options.width > 0 ? options.width : Screen::DefaultWidth / 2;
    const int height = options.height > 0 ? options.height : Screen::DefaultHeight / 2;
    window = SdlWindow::Open(Title, width, height, RenderTable::Shared(), error);
    if (!window) return false;
    // Sound is set up only once the window is open, which is what lets the destructor take the
    // window as the sign that there is a backend to remove.
    AudioService::SetBackend(SdlAudioBackend::Open());
    return true;
}

void WindowRunner::Attach(HeadlessRunner& runner) {
    if (!options.Draws()) return;
    // The hooks hold a plain pointer to this object, so it must stay alive and in place for as
    // long as the runner may call them.
    runner.SetFrameHooks({[this] { BeforeFrame(); }, [this] { AfterFrame(); }, [this] { AtStop(); }});
}

bool WindowRunner::DrawDue() const {
    // Only the fast runner is throttled, and by wall time: it draws again once 1/60 s, about 17
    // ms, has passed since lastDraw, however many game frames were stepped in between.
    if (!options.fast) return true;
    const auto since = std::chrono::steady_clock::now() - lastDraw;
    return std::chrono::duration<double>(since).count() >= 1.0 / DrawsPerSecond;
}

DrawList WindowRunner::Frame() const {
    const RenderTable& table = RenderTable::Shared();
    return DrawListBuilder::Build(table, SceneViews(table));
}

void WindowRunner::BeforeFrame() {
    if (!window) return;
    bool clicked = false;
    // Between frames Time::unscaledTime is the game time the coming frame starts from.
    while (!pending.empty() && pending.front().seconds <= Time::unscaledTime() + 1e-9) {
        const RunOptions::Click& click = pending.front();
        window->PushClick(click.x, click.y);
        PlayLog::Event("click at " + std::to_string(click.x) + "," + std::to_string(click.y));
        // Removed last, because click refers to this element and the erase would leave it pointing
        // at the next one.
        pending.erase(pending.begin());
        clicked = true;
    }
    // The fast runner looks at the window only when it draws, or right after a click was put on its queue.
    if (clicked || DrawDue()) window->PollEvents();
}

void WindowRunner::AfterFrame() {
    if (!window || !DrawDue()) return;
    // Stamped before Present, so the time spent drawing counts towards the interval to the next
    // draw.
    lastDraw = std::chrono::steady_clock::now();
    window->Present(Frame());
}

void WindowRunner::AtStop() {
    if (options.screenshot.empty() && options.layoutOut.empty()) return;
    // Built once, so that the screenshot and the layout describe the same frame.
    const DrawList frame = Frame();
    if (!options.screenshot.empty()) {
        std::string error;
        if (SdlRenderer::SaveScreenshot(frame, RenderTable::Shared(), options.screenshot, &error)) {
            PlayLog::Event("screenshot " + options.screenshot);
        } else {
            Debug::LogError("Screenshot: " + error);
            // A failed screenshot does not stop the layout from being written; the flag makes main
            // return 1 after the run.
            failed = true;
        }
    }
    if (!options.layoutOut.empty()) {
        if (AtomicFile::Write(options.layoutOut, DrawListJson::Write(frame))) {
            PlayLog::Event("layout " + options.layoutOut);
        } else {
            Debug::LogError("Layout: cannot write " + options.layoutOut);
            failed = true;
        }
    }
}
