#include "engine/ui/Button.h"

bool Button::OnPointerClick() {
    if (IsDestroyed() || !isActiveAndEnabled() || !IsInteractable()) return false;
    onClick.Invoke();
    return true;
}
