#pragma once
#include "engine/core/Routine.h"
#include "engine/core/Singletone.h"

// The tutorial overlay. Its object is active while a scripted tutorial step runs; pop-ups, notices and the review
// request only ask whether it is. Until the scripted tutorial exists nothing switches the overlay on, so the object
// stays inactive unless a test activates it.
class TutorialManager : public Singletone<TutorialManager> {
public:
    // Started by the UI root when it moves to a tutorial checkpoint; runs no step yet.
    Routine CheckSummonAndTuto();

    // The overlay exists and its object is active in the scene.
    static bool IsOverlayActive();

    // Reloads the tutorial texts in the current language; until the scripted tutorial's texts exist, only counted.
    static inline int textLoads = 0;
    void LoadText() { ++textLoads; }
};
