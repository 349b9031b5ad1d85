#pragma once
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

// A list of options of which one is chosen, by position. The chosen position stays within the options (0 while
// there are none); onValueChanged runs on every change, with the new position. captionText shows the chosen
// option.
class Dropdown final : public Selectable {
public:
    std::vector<std::string> options;
    UiEvent<int> onValueChanged;
    ObjectRef<Text> captionText;

    int value() const { return current; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }

    void ClearOptions();
    void AddOptions(const std::vector<std::string>& added);
    // Puts the chosen option into the caption, after the options were changed directly.
    void RefreshShownValue();

private:
    void Set(int value, bool notify);
    int current = 0;
};
