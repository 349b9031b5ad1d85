#pragma once
#include <functional>
#include <string>

class Behaviour;
class Pubilc_popup_panel;

// The two message boxes the login, nickname and state flows use: the loading scene's (it survives scene loads)
// and the game scene's. Main thread only.
class MessageBoxes {
public:
    // The loading manager's box, or nullptr.
    static Pubilc_popup_panel* Loading();
    // The game scene's box, or nullptr.
    static Pubilc_popup_panel* Game();
    // Shows message and title (English keys) in box; false without a box (logged).
    static bool Show(Pubilc_popup_panel* box, const std::string& message, const std::string& title);
    // As Show, and the button then tries again: it hides the box without its closing animation (which quits the
    // app in the loading scene) and runs retry. host runs the re-wiring a box shown for the first time needs.
    static bool ShowWithRetry(Pubilc_popup_panel* box, const std::string& message, const std::string& title,
                              std::function<void()> retry, Behaviour& host);
};
