#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

// The new player of a headless run: taps the buttons a new player must tap to go on (the guest login, the
// terms), through the same handlers a tap reaches, after a short look at each.
class ScriptedPlayer final : public Behaviour {
public:
    // Unscaled seconds a button is shown before it is tapped.
    static constexpr float LookSeconds = 0.5f;

    // In the order tried, the panel in front first; a path as UiInput::FindClickable takes it.
    std::vector<std::string> buttons = {"TermsPanel/AllAgreeButton", "TermsPanel/NextButton",
                                        "Guest_login_panel/StartButton", "Login_panel/GuestButton"};

    void Update() override;

private:
    std::string seen;
    float shownFor = 0.0f;
};
