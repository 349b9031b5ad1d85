#pragma once
#include "engine/core/Routine.h"

// Stand-in of the mate dialogues until the story is built: it keeps the pair whose talk is due and counts the
// routines it is asked to run; the talk ends at once, closing the dialogue view. It pauses nothing and changes no
// saved data.
class DialogueManager {
public:
    static inline int mateidx = -1;
    static inline int puppyidx = -1;
    static inline int changeSkelCount = 0;
    static inline int startDialogueCount = 0;

    static Routine ChangeSkel();
    static Routine StartDialogue();
    static void ResetForTests() {
        mateidx = puppyidx = -1;
        changeSkelCount = startDialogueCount = 0;
    }
};
