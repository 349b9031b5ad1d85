#pragma once
#include "engine/core/InstanceList.h"
#include "engine/ui/ClickableIndex.h"
#include "engine/ui/UiBehaviour.h"

class PointerClickHandler;

// A control the player can work. It is interactable while its own flag is set and no enabled CanvasGroup on its
// object or above it says otherwise.
class Selectable : public UiBehaviour {
public:
    bool interactable = true;

    bool IsInteractable() const;
    // How the control takes taps (Button, Toggle); nullptr for one that takes none.
    virtual PointerClickHandler* ClickHandler() { return nullptr; }

    // Finds of controls read the list of controls (InstanceList).
    using Listed = Selectable;

protected:
    Selectable() { ClickableIndex::Add(*this); }
    ~Selectable() override { ClickableIndex::Remove(*this); }

private:
    InstanceList<Selectable> listed{this};
};
