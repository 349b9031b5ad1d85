/*
 * Holds the members of a group and turns them off on request. Toggle calls Add, Remove and
 * TurnOthersOff as its group or state changes, while SetAllTogglesOff goes back through
 * Toggle::Set. The references do not keep toggles alive, so dead ones are skipped or erased.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

bool ToggleGroup::AnyTogglesOn() const {
    return ActiveToggle() != nullptr;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const ObjectRef<Toggle>& ref : toggles) {
        if (Toggle* toggle = ref.Get(); toggle && toggle->isOn()) return toggle;
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allowed = allowSwitchOff;
    // Toggle::Set refuses to turn off the one that is on unless this flag is set, so it is raised
    // for the loop and then restored.
    allowSwitchOff = true;
    // Walks a copy, because a listener may add or remove toggles and so change the list.
    for (const ObjectRef<Toggle>& ref : std::vector<ObjectRef<Toggle>>(toggles)) {
        if (Toggle* toggle = ref.Get()) toggle->Set(false, notify);
    }
    allowSwitchOff = allowed;
}

void ToggleGroup::Add(Toggle& toggle) {
    std::erase_if(toggles, [](const ObjectRef<Toggle>& ref) { return !ref; });
    if (std::find(toggles.begin(), toggles.end(), &toggle) == toggles.end()) toggles.emplace_back(toggle);
}

void ToggleGroup::Remove(Toggle& toggle) {
    std::erase_if(toggles, [&toggle](const ObjectRef<Toggle>& ref) { return !ref || ref == &toggle; });
}

void ToggleGroup::TurnOthersOff(Toggle& on, bool notify) {
    for (const ObjectRef<Toggle>& ref : std::vector<ObjectRef<Toggle>>(toggles)) {
        Toggle* toggle = ref.Get();
        if (toggle && toggle != &on && toggle->isOn()) {
            // Written directly, since Toggle::Set would refuse this while allowSwitchOff is false.
            toggle->on = false;
            if (Graphic* mark = toggle->graphic.Get()) mark->SetEnabled(false);
            if (notify) toggle->onValueChanged.Invoke(false);
        }
    }
}
