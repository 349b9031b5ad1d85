#pragma once
#include <string>

#include "ui/OutlinedText.h"

class GameObject;

// The outlined text of a few social, unlock and speed-button texts: like TextMeshPro_OutlineObject, without the
// translating setter.
class CTmp final : public OutlinedText {
public:
    static CTmp& Create(const std::string& name, GameObject& parent);
};
