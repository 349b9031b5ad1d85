#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/ui/Selectable.h"

// The new player of a headless run: taps the buttons a new player must tap to go on (the guest login, the
// terms), through the same handlers a tap reaches, after a short look at each.
class ScriptedPlayer final : public Behaviour {
public:
    // Unscaled seconds a button is shown before it is tapped.
    static constexpr float LookSeconds = 0.5f;
    // Unscaled seconds between searches for a button that does not exist yet. A button once found is watched
    // directly: searching the whole scene every frame would cost more than the battle.
    static constexpr double SearchSeconds = 1.0;

    // In the order tried, the panel in front first; a path as UiInput::FindClickable takes it.
    std::vector<std::string> buttons = {"TermsPanel/AllAgreeButton", "TermsPanel/NextButton",
                                        "Guest_login_panel/StartButton", "Login_panel/GuestButton"};

    // Game seconds between two visits of the library and mate screens.
    static constexpr double LibraryRoundSeconds = 300.0;

    void Update() override;

private:
    // Once the game scene runs: fills the open party slots with owned puppies, equips the best item and a mate per
    // open slot and runs the bulk level-ups, then goes back to the upgrade tab. Every step is a tap at a control's
    // centre, through hit-testing, a look apart.
    Routine PlayLibrary();
    void StartLibraryRound();

    struct Watched {
        ObjectRef<Selectable> control;
        double searchedAt = -SearchSeconds;
    };
    // The button of buttons[index] when it exists, shown or not.
    Selectable* Watch(std::size_t index);

    std::vector<Watched> watched;
    std::string seen;
    RoutineHandle libraryRound;
    double nextLibraryRound = LibraryRoundSeconds;
    float shownFor = 0.0f;
};
