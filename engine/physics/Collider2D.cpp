#include "engine/physics/Collider2D.h"

#include <algorithm>

#include "engine/physics/TriggerContacts.h"

namespace {
// Never destroyed, so colliders freed during exit can still leave it.
std::vector<Collider2D*>& Registry() {
    static auto& registry = *new std::vector<Collider2D*>;
    return registry;
}
}  // namespace

// Instance ids grow with creation, so appending keeps the registry in creation order.
Collider2D::Collider2D() {
    Registry().push_back(this);
}

Collider2D::~Collider2D() {
    std::erase(Registry(), this);
}

const std::vector<Collider2D*>& Collider2D::All() {
    return Registry();
}

Vector2 Collider2D::WorldCenter() const {
    const Vector3 position = gameObject().position();
    return Vector2(position.x, position.y) + offset;
}

// Any collider may turn into a trigger after it woke, so each one makes sure the contact pass runs.
void Collider2D::OnEnable() {
    ++generation;
    TriggerContacts::Instance();
}
