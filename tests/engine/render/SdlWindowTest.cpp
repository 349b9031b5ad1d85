/*
 * Puts SDL events into the queue of a window without a display and checks what the engine makes of
 * them. Nothing happens to a pushed event until PollEvents runs; that call turns it into a tap, a
 * drag, a key state, a new screen size or a request to quit. Taps, drags and sizes can be checked
 * right after the poll, while the key watchers need an Engine::Step to run their Update. Window
 * rows count from the top and screen points from the bottom, so the y values are turned over on
 * the way.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/render/SdlWindow.h"
#include "engine/ui/Button.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/UiDrag.h"
#include "tests/engine/ui/UiFixture.h"

namespace {
// Counts the frames in which the back key is down.
class BackKeyWatcher final : public Behaviour {
public:
    int framesDown = 0;
    void Update() override { framesDown += Input::GetKeyDown(KeyCode::Escape) ? 1 : 0; }
};

// Writes, frame by frame, how the left arrow reads: "down" pressed in the frame, "held" held, then ", ".
class ArrowWatcher final : public Behaviour {
public:
    std::string seen;
    void Update() override {
        if (Input::GetKeyDown(KeyCode::LeftArrow)) seen += "down ";
        if (Input::GetKey(KeyCode::LeftArrow)) seen += "held";
        // Marks a frame in which the general "anything held" answer disagrees with the left arrow.
        // The test expects a text without question marks, so the two must agree in each frame.
        if (Input::AnyKeyOrPointerHeld() != Input::GetKey(KeyCode::LeftArrow)) seen += "?";
        seen += ", ";
    }
};

// SDL's dummy video driver: a real window object and event queue without a display.
class SdlWindowTest : public UiFixture {
public:
    void SetUp() override {
        UiFixture::SetUp();
        // Has to be set before the window opens, because SDL chooses its driver when video starts.
        // The final 1 replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string error;
        window = SdlWindow::Open("test", 400, 300, table, &error);
        ASSERT_NE(window, nullptr) << error;
    }
    void TearDown() override {
        // Closes the window before the base fixture cleans up, the reverse of the order in SetUp.
        window.reset();
        UiFixture::TearDown();
    }

    // SDL copies the event into its queue, so a local or temporary event is enough.
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }

    // Declared before the window, so it is destroyed after it.
    RenderTable table;
    std::unique_ptr<SdlWindow> window;
};
}  // namespace

TEST_F(SdlWindowTest, ClicksTapWhereTheyLandAndTheScreenTakesTheWindowSize) {
    EXPECT_EQ(Screen::width(), 400);
    EXPECT_EQ(Screen::height(), 300);
    GameObject& canvas = MakeCanvas("Canvas", 0);
    // The lower left quarter of the window, which is its bottom half in window rows (y from the top).
    int clicks = 0;
    MakeImage("Button", canvas, 0, 0, 200, 150).AddComponent<Button>().onClick.AddListener([&clicks] { ++clicks; });

    // Row 250 of 300 is about 50 above the bottom and hits the button, which reaches up to 150.
    // Row 50 in the next click is about 250 up and misses it.
    window->PushClick(100, 250);
    window->PollEvents();
    EXPECT_EQ(clicks, 1);
    window->PushClick(100, 50);
    window->PollEvents();
    EXPECT_EQ(clicks, 1) << "the top of the window is the top of the screen";
    // Both clicks count as taps, also the one that hit nothing.
    EXPECT_EQ(window->taps(), 2);

    SDL_Event release{};
    release.type = SDL_MOUSEBUTTONUP;
    release.button.button = SDL_BUTTON_LEFT;
    release.button.x = 100;
    release.button.y = 250;
    Push(release);
    window->PollEvents();
    EXPECT_EQ(clicks, 1) << "a release without its press is no click";

    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.data1 = 800;
    resized.window.data2 = 600;
    Push(resized);
    window->PollEvents();
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 600);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 800, 600));
    // Row 550 of 600 is again about 50 above the bottom. Measured against the old height of 300 it
    // would fall below the screen and miss the button.
    window->PushClick(100, 550);
    window->PollEvents();
    EXPECT_EQ(clicks, 2) << "window rows count from the new top";
}

TEST_F(SdlWindowTest, EscapeIsTheBackKeyAndClosingQuits) {
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    Push(escape);
    // The same event goes in a second time with the repeat flag, as a keyboard sends it while a
    // key stays down.
    escape.key.repeat = 1;
    Push(escape);
    BackKeyWatcher& watcher = GameObject::Create("Watcher").AddComponent<BackKeyWatcher>();
    // This frame runs before the poll, with both events still waiting in the queue. Of the two
    // frames after the poll, only one may see the key go down.
    Engine::Step(1.0 / 60.0);
    window->PollEvents();
    Engine::Step(1.0 / 60.0);
    Engine::Step(1.0 / 60.0);
    EXPECT_EQ(watcher.framesDown, 1) << "pressed once; a held key does not press again";

    // Checked beforehand, so that the request is known to come from the SDL_QUIT event.
    EXPECT_FALSE(Application::IsQuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    window->PollEvents();
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(SdlWindowTest, ArrowsAreHeldFromTheirKeyDownToTheirKeyUpAndAPressedMouseIsAPointerHeld) {
    auto key = [](Uint32 type, SDL_Keycode code, int repeat = 0) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = code;
        event.key.repeat = static_cast<Uint8>(repeat);
        return event;
    };
    ArrowWatcher& watcher = GameObject::Create("Watcher").AddComponent<ArrowWatcher>();
    Push(key(SDL_KEYDOWN, SDLK_LEFT));
    window->PollEvents();
    Engine::Step(1.0 / 60.0);
    Push(key(SDL_KEYDOWN, SDLK_LEFT, 1));
    window->PollEvents();
    Engine::Step(1.0 / 60.0);
    Push(key(SDL_KEYUP, SDLK_LEFT));
    window->PollEvents();
    Engine::Step(1.0 / 60.0);
    // Each frame adds its part: "down held, " for the press, "held, " for the repeat and ", " once
    // the key is up.
    EXPECT_EQ(watcher.seen, "down held, held, , ") << "a repeat is no new press; the key is up after its release";

    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 10;
    press.button.y = 10;
    Push(press);
    window->PollEvents();
    // No canvas exists in this test, so the press has no target. The state is already right after
    // the poll, without a step.
    EXPECT_TRUE(Input::AnyKeyOrPointerHeld()) << "held on nothing at all";
    SDL_Event release = press;
    release.type = SDL_MOUSEBUTTONUP;
    Push(release);
    window->PollEvents();
    EXPECT_FALSE(Input::AnyKeyOrPointerHeld());
}

namespace {
// Writes each drag event as "begin x,y", "drag x,y" or "end x,y", in screen points.
class DragPad final : public Behaviour, public DragHandler {
public:
    std::vector<std::string> heard;
    void OnBeginDrag(const PointerEventData& e) override { heard.push_back("begin " + Point(e.position)); }
    void OnDrag(const PointerEventData& e) override { heard.push_back("drag " + Point(e.position)); }
    void OnEndDrag(const PointerEventData& e) override { heard.push_back("end " + Point(e.position)); }
    // The casts drop the fraction, so a y of 49.5 is written as 49.
    static std::string Point(Vector2 p) {
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
};

// SDL_Event is a union, and motion and button events keep their coordinates in different members,
// so the type decides which ones to fill.
SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
    }
    return event;
}
}  // namespace

TEST_F(SdlWindowTest, APressThatMovesIsADragAndOneThatStaysATap) {
    GameObject& canvas = MakeCanvas("Canvas", 0);
    GameObject& padObject = MakeImage("Pad", canvas, 0, 0, 400, 300);
    auto& pad = padObject.AddComponent<DragPad>();
    int clicks = 0;
    // The button lies over the lower right corner of the pad, so a press there could reach either
    // of them.
    MakeImage("Button", canvas, 300, 0, 100, 100).AddComponent<Button>().onClick.AddListener([&clicks] { ++clicks; });

    // Window rows count from the top: row 250 is screen y 49.5.
    for (const SDL_Event& event :
         {Mouse(SDL_MOUSEBUTTONDOWN, 100, 250), Mouse(SDL_MOUSEMOTION, 104, 250), Mouse(SDL_MOUSEMOTION, 120, 250),
          Mouse(SDL_MOUSEMOTION, 150, 200), Mouse(SDL_MOUSEBUTTONUP, 150, 200)})
        Push(event);
    window->PollEvents();
    // The move of 4 pixels reports nothing. The move to x 120 reports two events at once: the
    // begin, at the point of the press, and the first drag. Row 200 is y 99.5, written as 99.
    const std::vector<std::string> expected = {"begin 100,49", "drag 120,49", "drag 150,99", "end 150,99"};
    EXPECT_EQ(pad.heard, expected) << "the drag begins where the press went down, once it has moved far enough";

    pad.heard.clear();
    for (const SDL_Event& event :
         {Mouse(SDL_MOUSEBUTTONDOWN, 100, 250), Mouse(SDL_MOUSEMOTION, 103, 251), Mouse(SDL_MOUSEBUTTONUP, 103, 251)})
        Push(event);
    window->PollEvents();
    EXPECT_TRUE(pad.heard.empty()) << "a press that hardly moves is a tap";

    // A press on a button holds it; moving off it is no drag.
    for (const SDL_Event& event :
         {Mouse(SDL_MOUSEBUTTONDOWN, 350, 250), Mouse(SDL_MOUSEMOTION, 200, 250), Mouse(SDL_MOUSEBUTTONUP, 200, 250)})
        Push(event);
    window->PollEvents();
    EXPECT_TRUE(pad.heard.empty());
    // The press at x 350 is on the button and the release at x 200 is not, yet it counts as one
    // click, and the pad underneath hears nothing.
    EXPECT_EQ(clicks, 1);
}
