#pragma once
#include "engine/core/InstanceList.h"
#include "engine/ui/UiBehaviour.h"

// A control the player can work. It is interactable while its own flag is set and no enabled CanvasGroup on its
// object or above it says otherwise.
class Selectable : public UiBehaviour {
public:
    bool interactable = true;

    bool IsInteractable() const;

    // Finds of controls read the list of controls (InstanceList).
    using Listed = Selectable;

protected:
    Selectable() = default;

private:
    InstanceList<Selectable> listed{this};
};
