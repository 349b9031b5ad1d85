/*
 * Changes a toggle's state under the rules of its group, which apply only while that group is
 * active and enabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (ToggleGroup* old = toggleGroup.Get()) old->Remove(*this);
    toggleGroup = newGroup;
    if (!newGroup) return;
    newGroup->Add(*this);
    // Joining raises onValueChanged on the toggles turned off, but not on this one, whose state
    // has not changed.
    if (on && newGroup->isActiveAndEnabled()) newGroup->TurnOthersOff(*this, true);
}

void Toggle::Set(bool value, bool notify) {
    ToggleGroup* inGroup = toggleGroup.Get();
    const bool groupRules = inGroup && inGroup->isActiveAndEnabled();
    if (!value && on && groupRules && !inGroup->allowSwitchOff) return;
    if (value == on) return;
    on = value;
    if (Graphic* mark = graphic.Get()) mark->SetEnabled(on);
    // Comes after on is set and before this toggle's own listeners run, so they find the others
    // already turned off.
    if (on && groupRules) inGroup->TurnOthersOff(*this, notify);
    if (notify) onValueChanged.Invoke(on);
}

bool Toggle::OnPointerClick() {
    if (IsDestroyed() || !isActiveAndEnabled() || !IsInteractable()) return false;
    SetIsOn(!on);
    return true;
}

void Toggle::OnDestroy() {
    if (ToggleGroup* inGroup = toggleGroup.Get()) inGroup->Remove(*this);
}
