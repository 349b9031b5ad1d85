/*
 * Passes pointer calls on to the button's events; a press and a click share the same conditions,
 * and their result says whether handlers ran.
 */
#include "engine/ui/Button.h"

bool Button::OnPointerClick() {
    if (IsDestroyed() || !isActiveAndEnabled() || !IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

bool Button::OnPointerDown() {
    if (IsDestroyed() || !isActiveAndEnabled() || !IsInteractable()) return false;
    onPointerDown.Invoke();
    return true;
}

void Button::OnPointerUp() {
    if (IsDestroyed()) return;
    onPointerUp.Invoke();
}
