#pragma once
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

// Runs its click handlers when tapped while active, enabled and interactable. A press and its release reach
// onPointerDown and onPointerUp first (hold-to-repeat buttons bind those); a tap is a press, a release and a click.
class Button final : public Selectable, public PointerClickHandler {
public:
    UiEvent<> onClick;
    UiEvent<> onPointerDown;
    UiEvent<> onPointerUp;

    bool OnPointerClick() override;
    PointerClickHandler* ClickHandler() override { return this; }
    // False, with nothing run, when the button would refuse a click.
    bool OnPointerDown();
    // Runs for a press that was taken, even when the button went inactive since.
    void OnPointerUp();
};
