#pragma once
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/Singletone.h"
#include "engine/ui/RichText.h"

// The talk between the party's puppy and a mate rescued for the first time: one line at a time in the speaker's
// box, a line per touch, the game paused from the first line until the touch after the last. Lives on the
// dialogue overlay (UIManager.dialoguePanel); its steps run on the game manager, so closing the overlay never
// cuts one short.
class DialogueManager final : public Singletone<DialogueManager> {
public:
    // Table ids of the pair whose talk is due; the caller sets them.
    static inline int mateidx = -1;
    static inline int puppyidx = -1;

    ObjectRef<GameObject> dialoguePuppy;
    ObjectRef<GameObject> dialogueMate;
    ObjectRef<RichText> dialoguePuppyText;
    ObjectRef<RichText> dialogueMateText;
    ObjectRef<SkeletonAnimator> puppySkel;
    ObjectRef<SkeletonAnimator> mateSkel;
    // The next line's place in the mate's lines.
    int idx = 0;
    // A step runs.
    bool texting = false;
    // The lines are read.
    bool isInitialize = false;

    // The overlay's boxes, figures and full-screen touch on root, the dialogue panel.
    static void Template(GameObject& root);

    void Awake() override;

    // Shows the overlay with the pair's figures; waits a frame.
    static Routine ChangeSkel();
    // Shows the next line, or closes the talk after the last one.
    static Routine StartDialogue();
    // The overlay's touch: one step, on the game manager.
    void OnClickNextStep();

    static void ResetForTests() { mateidx = puppyidx = -1; }

private:
    // Shows the line at idx and moves past it, passing over lines of an unknown speaker; false when none is left.
    bool ShowNextLine();
    void Close();
    static void LoadFigure(SkeletonAnimator* figure, const char* owner);
};
