#pragma once
#include "engine/core/Behaviour.h"
#include "engine/tween/Sequence.h"

class RectTransform;

// The stock UI animations: button press, emphasis pulses, panel pop-in and close, the simple notice slide and the
// camera shake. Each names the clock it plays on: unscaled steps play on while the game is paused (time scale 0),
// scaled ones wait for the game to run. A missing target makes any of them do nothing.
class Uianimation_contorller final : public Behaviour {
public:
    // The notice slide now playing, if any.
    Sequence simpleNoticeSequence;

    // Shrinks on the unscaled clock, returns on the scaled one.
    void Play_Button_animation(RectTransform* target);
    void PlayEmphasisAnimation(RectTransform* target);
    void PlaySoftEmphasisAnimation(RectTransform* target);
    // From a flat 0.3 to scale, unscaled.
    void Play_Panel_animation(RectTransform* target, float scale);
    // From scale to 0.3, scaled; then deactivates the target's object.
    void Play_Panel_Exit_animation(RectTransform* target, float scale);
    // The simple notice: in from above on the unscaled clock, out again during seconds after the start on the
    // scaled clock. A new notice stops the previous one where it is, and its exit never comes.
    void Play_Popup_animation(RectTransform* target, float during);
    void PlayCameraShake(float intensity, float duration);
    void StopCameraShake();
};
