#pragma once
#include "engine/ui/UiEvent.h"
#include "guide/UnlockContentType.h"

// A HUD line announcing a newly opened content. For now only the event through which the UI root dismisses the
// lines of a content the player has just opened; the lines themselves come with the unlock notices.
class UnlockLine {
public:
    static inline UiEvent<UnlockContentType> CloseLine;

    static void ResetForTests() { CloseLine.RemoveAllListeners(); }
};
