/*
 * Keeps the chosen position inside the options and the caption in step with it; edits to the
 * options and Set both finish in RefreshShownValue.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

void Dropdown::ClearOptions() {
    options.clear();
    current = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& added) {
    options.insert(options.end(), added.begin(), added.end());
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // The inner max keeps the upper bound at 0 for an empty list, since clamp needs low <= high.
    current = std::clamp(current, 0, std::max(0, static_cast<int>(options.size()) - 1));
    if (Text* caption = captionText.Get()) {
        caption->text = options.empty() ? std::string() : options[static_cast<std::size_t>(current)];
    }
}

void Dropdown::Set(int value, bool notify) {
    const int next = std::clamp(value, 0, std::max(0, static_cast<int>(options.size()) - 1));
    if (next == current) return;
    current = next;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(current);
}
