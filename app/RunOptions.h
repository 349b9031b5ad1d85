#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/KeyCode.h"

// What the game's command line asks for.
struct RunOptions {
    // A click put on the window's event queue when the game time (unscaled seconds from launch) reaches seconds;
    // x and y are window pixels from the top left corner.
    struct Click {
        int x = 0;
        int y = 0;
        double seconds = 0.0;
        bool operator==(const Click&) const = default;
    };
    // A scripted finger tap on the object at path (as --layout-out writes it, or its end) when the game time
    // reaches seconds.
    struct Tap {
        std::string path;
        double seconds = 0.0;
        bool operator==(const Tap&) const = default;
    };

    // A scripted key press when the game time reaches seconds; with held above 0 the key stays down that many
    // game seconds.
    struct Key {
        KeyCode key = KeyCode::Escape;
        double seconds = 0.0;
        double held = 0.0;
        bool operator==(const Key&) const = default;
    };

    // A scripted finger drag from the centre of the object at path by dx to the right and dy up (screen pixels)
    // when the game time reaches seconds.
    struct Drag {
        std::string path;
        float dx = 0.0f;
        float dy = 0.0f;
        double seconds = 0.0;
        bool operator==(const Drag&) const = default;
    };

    // False with --window: the game runs in a desktop window.
    bool headless = true;
    // The scripted new player taps through the start in a window too; headless runs have it unless noAutoplay.
    bool autoplay = false;
    // A headless run without the scripted player: only the taps act, and the start-up waits for them.
    bool noAutoplay = false;
    std::string dataDir;
    // Unscaled game time from launch after which the run stops; none runs until the game quits.
    std::optional<double> seconds;
    bool fast = false;
    // Seeds the game's random draws and starts its clock at the seed's time, moving only with the game time; the
    // local backend gets the same seed, so two fast runs from fresh folders play alike.
    std::optional<int> seed;
    // The local backend (scripts/play starts it): the game's backend and table addresses point at it, and fast
    // runs move its test clock along with the game's.
    std::string backendUrl;
    // The local backend's chat socket ("http://127.0.0.1:PORT/chat"): both flavor socket addresses point at it.
    std::string socketUrl;
    // Written when the run stops: the screen drawn off-screen as a PNG (needs seconds), and where each drawn
    // object was, as JSON.
    std::string screenshot;
    std::string layoutOut;
    std::vector<Click> clicks;
    // From --tap and --taps, in the order given.
    std::vector<Tap> taps;
    // From --key, in the order given.
    std::vector<Key> keys;
    // From --drag, in the order given.
    std::vector<Drag> drags;
    // The window's and the screenshot's size in pixels; 0 keeps the default (a window of half the phone's
    // screen, a headless screenshot of the phone's whole screen).
    int width = 0;
    int height = 0;
    // From --setting KEY=VALUE, in the order given: they override the settings file for the run.
    std::vector<std::pair<std::string, std::string>> settings;

    // Whether the scripted new player plays.
    bool Autoplays() const { return autoplay || (headless && !noAutoplay); }
    // Whether the run draws at all: in a window or for a screenshot or layout.
    bool Draws() const { return !headless || !screenshot.empty() || !layoutOut.empty(); }

    // nullopt with the reason in *error for an unknown option or a bad value (a --taps file that cannot be read
    // or holds a bad line included).
    static std::optional<RunOptions> Parse(const std::vector<std::string>& args, std::string* error);
    static const char* Usage();
};
