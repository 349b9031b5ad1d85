#pragma once
#include "engine/core/ObjectRef.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEvent.h"
#include "guide/UnlockContentType.h"
#include "guide/UnlockData.h"

class CTmp;
class GameObject;

// A HUD line announcing a content that just opened. Touching it leads to the content; the line goes back to the
// HUD's pool on a touch or when the content's screen opens (CloseLine with its type).
class UnlockLine final : public UiBehaviour {
public:
    UnlockData thisdata;
    bool hasData = false;
    ObjectRef<CTmp> unlocknoticeTxt;

    // Raised by a content's screens when they open.
    static inline UiEvent<UnlockContentType> CloseLine;
    // Touches whose screen was missing from the scene (each also logged).
    static inline int unroutedTouches = 0;

    static void Template(GameObject& root);

    // Shows the line with the row's translated announcement.
    void Setup(const UnlockData& row);
    // Back to the HUD's pool when type is the row's.
    void CloseAtOpen(UnlockContentType type);
    void OnClickUnlockNotice();

    void Start() override;
    void OnDestroy() override;

    static void ResetForTests() {
        CloseLine.RemoveAllListeners();
        unroutedTouches = 0;
    }

private:
    void ReturnToPool();
    // The shown lines of the HUD's container one below the other, oldest on top.
    void StackShownLines() const;
    // Opens the screen of the row's type.
    void OpenContent() const;

    int listener = 0;
};
