#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/physics/Shape2D.h"
#include "engine/ui/Vector2.h"

// A 2D collider on its GameObject's layer. Its world shape sits at the object's world position (x and y) plus
// offset, in world units: objects carry no scale, so a caller that shows an object bigger sizes its collider to
// match. Queries and trigger contacts see a collider only while it is enabled and its object is active; a trigger
// is found by queries like any other collider and also reports contacts (TriggerHandler). Nothing moves it but
// its object.
class Collider2D : public Behaviour {
public:
    bool isTrigger = false;
    Vector2 offset;

    ~Collider2D() override;

    int layer() const { return gameObject().layer; }
    // The object's world position plus offset.
    Vector2 WorldCenter() const;
    virtual Shape2D WorldShape() const = 0;
    bool OverlapPoint(Vector2 point) const { return WorldShape().Contains(point); }
    // Live, enabled and on an active object.
    bool IsFindable() const { return !IsDestroyed() && isActiveAndEnabled(); }
    // Grows each time the collider becomes findable again, so a contact can tell a collider that left and came
    // back (a pooled missile fired anew) from one that stayed.
    int Generation() const { return generation; }

    // Every collider that exists, findable or not, in creation order.
    static const std::vector<Collider2D*>& All();

protected:
    Collider2D();
    void OnEnable() override;

private:
    int generation = 0;
};
