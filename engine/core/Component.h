#pragma once
#include "engine/core/Object.h"

class GameObject;

// A part of a GameObject, owned by it. Made only through GameObject::AddComponent.
class Component : public Object {
public:
    GameObject& gameObject() const { return *owner; }

protected:
    Component() = default;
    // Runs once when the component joins its object, before Awake; for engine base classes such as Singletone.
    virtual void OnAttach() {}

private:
    friend class GameObject;
    friend class World;
    void MarkDestroyed() override;

    GameObject* owner = nullptr;
};
