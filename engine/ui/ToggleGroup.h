#pragma once
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/ui/UiBehaviour.h"

class Toggle;

// Keeps at most one of its toggles on (Toggle::SetGroup joins one). The rules hold while the group is active and
// enabled.
class ToggleGroup final : public UiBehaviour {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    // The first live toggle of the group that is on, or nullptr.
    Toggle* ActiveToggle() const;
    // Turns every toggle off, even when switching off is not allowed.
    void SetAllTogglesOff(bool notify = true);

private:
    friend class Toggle;
    void Add(Toggle& toggle);
    void Remove(Toggle& toggle);
    // Turns every toggle but on off.
    void TurnOthersOff(Toggle& on, bool notify);
    std::vector<ObjectRef<Toggle>> toggles;
};
