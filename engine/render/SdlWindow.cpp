#include "engine/render/SdlWindow.h"

#include <SDL2/SDL.h>

#include <optional>
#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiDrag.h"
#include "engine/ui/UiInput.h"

struct SdlWindow::State {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlRenderer> painter;
    // A left button went down in the window and has not come up yet.
    bool pressed = false;
    // That press went to a button (UiInput::Hold).
    bool holding = false;
    // Where that press went down, and whether it has become a drag (UiDrag).
    int pressX = 0;
    int pressY = 0;
    bool dragging = false;

    ~State() {
        painter.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

namespace {
// How far, in window pixels, a press moves before it is a drag rather than a tap.
constexpr int DragThreshold = 10;

// The middle of the pixel, in the screen's space (origin lower left).
Vector2 ScreenPoint(int x, int y) {
    return {static_cast<float>(x) + 0.5f, static_cast<float>(Screen::height() - y) - 0.5f};
}

// The arrow keys the games steer by; nullopt for any other key.
std::optional<KeyCode> ArrowOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        default:
            return std::nullopt;
    }
}
}  // namespace

SdlWindow::SdlWindow() : state(std::make_unique<State>()) {}

SdlWindow::~SdlWindow() = default;

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height, const RenderTable& table,
                                           std::string* error) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<SdlWindow> {
        if (error) *error = why + ": " + SDL_GetError();
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no display for a window");
    std::unique_ptr<SdlWindow> opened(new SdlWindow());
    // Without a display SDL falls back to drivers that show nothing; only a caller that asks for one gets it.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && (!asked || driver != asked)) {
        SDL_SetError("SDL found only its \"%s\" driver; set DISPLAY or run under xvfb-run", driver.c_str());
        return fail("no display for a window");
    }
    State& s = *opened->state;
    s.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE);
    if (!s.window) return fail("cannot open a window");
    s.renderer = SDL_CreateRenderer(s.window, -1, 0);
    if (!s.renderer) return fail("cannot draw in the window");
    s.painter = std::make_unique<SdlRenderer>(s.renderer, table);
    int shownWidth = width, shownHeight = height;
    SDL_GetRendererOutputSize(s.renderer, &shownWidth, &shownHeight);
    Screen::SetResolution(shownWidth, shownHeight);
    return opened;
}

void SdlWindow::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                Application::Quit();
                break;
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) Input::PressKey(KeyCode::Escape);
                if (const std::optional<KeyCode> arrow = ArrowOf(event.key.keysym.sym); arrow && !event.key.repeat)
                    Input::HoldKey(*arrow);
                break;
            case SDL_KEYUP:
                if (const std::optional<KeyCode> arrow = ArrowOf(event.key.keysym.sym)) Input::ReleaseKey(*arrow);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    state->pressed = true;
                    state->pressX = event.button.x;
                    state->pressY = event.button.y;
                    // A button held down gets its press now, its release and click when the mouse comes up.
                    state->holding = UiInput::Hold(ScreenPoint(event.button.x, event.button.y));
                    Input::SetPointerHeld(true);
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT && state->pressed) {
                    state->pressed = false;
                    if (state->holding) {
                        UiInput::Release();
                    } else if (state->dragging) {
                        UiDrag::End(ScreenPoint(event.button.x, event.button.y));
                    } else {
                        UiInput::Tap(ScreenPoint(event.button.x, event.button.y));
                    }
                    // Released after the tap, so the tap counts as the lift of the press made at the button down.
                    Input::SetPointerHeld(false);
                    state->holding = false;
                    state->dragging = false;
                    ++tapCount;
                }
                break;
            case SDL_MOUSEMOTION:
                if (!state->pressed || state->holding) break;
                if (state->dragging) {
                    UiDrag::Move(ScreenPoint(event.motion.x, event.motion.y));
                } else if (std::abs(event.motion.x - state->pressX) + std::abs(event.motion.y - state->pressY) >=
                           DragThreshold) {
                    state->dragging = UiDrag::Begin(ScreenPoint(state->pressX, state->pressY));
                    if (state->dragging) UiDrag::Move(ScreenPoint(event.motion.x, event.motion.y));
                }
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    Screen::SetResolution(event.window.data1, event.window.data2);
                }
                break;
            default:
                break;
        }
    }
}

void SdlWindow::PushClick(int x, int y) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = SDL_GetWindowID(state->window);
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
}

void SdlWindow::Present(const DrawList& list) {
    state->painter->Draw(list);
    SDL_RenderPresent(state->renderer);
}
