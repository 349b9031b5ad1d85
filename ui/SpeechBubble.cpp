/*
 * Plays the opening animation, counts down in unscaled time and then closes once, by the exit
 * animation or, without an animation controller, by switching itself off.
 */
#include "ui/SpeechBubble.h"

#include "engine/core/Time.h"
#include "ui/UIManager.h"
#include "ui/Uianimation_contorller.h"

namespace {
Uianimation_contorller* Tweens() {
    UIManager* root = UIManager::Instance();
    return root ? root->animation_contorller.Get() : nullptr;
}
}  // namespace

void SpeechBubble::OnEnable() {
    closeTime = OpenSeconds;
    isActivate = true;
    if (Uianimation_contorller* tweens = Tweens()) tweens->Play_Panel_animation(&rectTransform(), 1);
}

void SpeechBubble::Update() {
    if (closeTime > 0) closeTime -= Time::unscaledDeltaTime();
    if (closeTime > 0 || !isActivate) return;
    // Cleared before closing, so later frames with the countdown at zero do not start the exit
    // again.
    isActivate = false;
    if (Uianimation_contorller* tweens = Tweens()) {
        tweens->Play_Panel_Exit_animation(&rectTransform(), 1);
    } else {
        gameObject().SetActive(false);
    }
}
