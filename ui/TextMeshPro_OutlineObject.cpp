/*
 * Creates an outlined text as a new child object, with its texts built before it is returned, and
 * passes translated words on to SetText.
 */
#include "ui/TextMeshPro_OutlineObject.h"

#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"

TextMeshPro_OutlineObject& TextMeshPro_OutlineObject::Create(const std::string& name, GameObject& parent) {
    GameObject& object = GameObject::Create(name, &parent);
    TextMeshPro_OutlineObject& widget = object.AddComponent<TextMeshPro_OutlineObject>();
    BuildTexts(widget);
    return widget;
}

void TextMeshPro_OutlineObject::SetTextTR(const std::string& value) {
    SetText(LanguageManager::TranslateSingleWord(value));
}
