#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Vector2.h"

class New_summon_object;

// The tutorial's hint that sits on a shop summon card's first price button.
class TutorialTouchAnim final : public Behaviour {
public:
    // Where the hint was placed last.
    Vector2 pos;

    // On card idx (0 to 3) when the shop's card list holds it, else where it was; then shown.
    void Show(int idx);

    // The shop's summon card idx, or nullptr when the list is shorter or the shop is not built.
    static New_summon_object* SummonCard(int idx);
};
