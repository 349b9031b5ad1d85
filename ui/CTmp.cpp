/*
 * Creates a named child object with a CTmp on it and builds its texts.
 */
#include "ui/CTmp.h"

#include "engine/core/GameObject.h"

CTmp& CTmp::Create(const std::string& name, GameObject& parent) {
    GameObject& object = GameObject::Create(name, &parent);
    CTmp& widget = object.AddComponent<CTmp>();
    BuildTexts(widget);
    return widget;
}
