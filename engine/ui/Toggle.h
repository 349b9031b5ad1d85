#pragma once
#include "engine/core/ObjectRef.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

class ToggleGroup;

// An on/off switch. A tap flips it; onValueChanged runs on every change of isOn, with the new value. In a group,
// turning one on turns the others off, and (unless the group allows switching off) the one that is on stays on.
class Toggle final : public Selectable, public PointerClickHandler {
public:
    UiEvent<bool> onValueChanged;
    // The check mark: enabled or disabled with each change of isOn.
    ObjectRef<Graphic> graphic;

    bool isOn() const { return on; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const { return toggleGroup.Get(); }
    // nullptr leaves the group. Joining while on turns the group's other toggles off.
    void SetGroup(ToggleGroup* newGroup);

    bool OnPointerClick() override;
    PointerClickHandler* ClickHandler() override { return this; }
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);

    bool on = false;
    ObjectRef<ToggleGroup> toggleGroup;
};
