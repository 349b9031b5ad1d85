#pragma once
#include <optional>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/Vector2.h"

class GameObject;
class TutorialManager;

// The steps of the first-play tutorial, by step number. Most steps are a row of data (what to clear, which figure,
// the covers, where the text box sits, what to point at, the next number, the segment they end); the steps that
// press a control, pay a grant or wait add their own code.
class TutorialSteps {
public:
    enum class Clear { No, All, KeepAdBuff, KeepProfile };
    enum class Figure { None, Puppy, Chick };
    enum class Cover { Keep, Off, Blocks };
    enum class Finish { None, Segment, Record, Leave };
    // The control a step points at, looked up when the step runs; nullptr when the screen lacks it.
    using Target = GameObject* (*)();
    // The step's own work, run after the clear and before the figure, covers and hint.
    using Action = void (*)(TutorialManager&);
    // The step's own work that waits; runs after the row's other parts, before the next number is set.
    using Wait = Routine (*)(TutorialManager&);

    struct Step {
        int step = -1;
        Clear clear = Clear::No;
        Figure figure = Figure::None;
        Cover cover = Cover::Keep;
        bool textTop = false;
        // The text slot of the step's number is shown.
        bool text = true;
        // The step number it sets; none keeps it.
        std::optional<int> next;
        Target hint = nullptr;
        Vector2 hintOffset;
        Action action = nullptr;
        Wait wait = nullptr;
        Finish finish = Finish::None;
        int segment = -1;
    };

    // The row of step, or nullptr: 15, 16, 17, 26, 39 and numbers past 126 have none.
    static const Step* Find(int step);
    // Every row, by step number.
    static const std::vector<Step>& All();
    // Runs step on the overlay; then the overlay's common ending follows unless the step ran the routine anew.
    static Routine Run(TutorialManager& overlay, int step);
};
