#pragma once
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

// Runs its click handlers when tapped while active, enabled and interactable.
class Button final : public Selectable, public PointerClickHandler {
public:
    UiEvent<> onClick;

    bool OnPointerClick() override;
};
