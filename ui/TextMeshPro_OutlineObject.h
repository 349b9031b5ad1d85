#pragma once
#include <string>

#include "ui/OutlinedText.h"

class GameObject;

// The outlined text of most screens (stage caption, message box, bottom-menu captions, top bar).
class TextMeshPro_OutlineObject final : public OutlinedText {
public:
    // A new widget named name under parent, with its two texts.
    static TextMeshPro_OutlineObject& Create(const std::string& name, GameObject& parent);

    // Translates the English key first; a text that is not a key shows as it is.
    void SetTextTR(const std::string& value);
};
