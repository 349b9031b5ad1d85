#pragma once
#include <cstdint>
#include <map>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

class Collider2D;

// The physics step: once per frame, in its LateUpdate (after every Update and routine has moved things), finds
// each pair of touching findable colliders on different objects of which at least one is a trigger, and tells
// the TriggerHandler behaviours on both objects. Exits come first, then enters and stays, pair by pair in the
// creation order of the colliders, the older collider's object hearing first. A collider that was disabled or
// hidden since the last pass ends its contacts even if it is back: they exit and enter anew. A handler hears
// only while its behaviour is active and enabled, and a contact whose other collider is gone by then is not told.
// It lives on an object kept across scene loads, made when the first collider is enabled; Engine::Reset takes it
// away with everything else.
class TriggerContacts final : public Behaviour {
public:
    static TriggerContacts& Instance();
    // nullptr when none has been made since the last reset.
    static TriggerContacts* Existing();

    // One pass; LateUpdate runs it.
    void Step();
    // Pairs that touched at the last pass.
    int ContactCount() const { return static_cast<int>(touching.size()); }

    void LateUpdate() override { Step(); }

private:
    struct Contact {
        ObjectRef<Collider2D> first;
        ObjectRef<Collider2D> second;
        int firstGeneration;
        int secondGeneration;
    };
    enum class Phase { Enter, Stay, Exit };

    // Instance ids of the two colliders, older first: map order is the order pairs are told in.
    using Key = std::pair<uint64_t, uint64_t>;

    static void Tell(Phase phase, const ObjectRef<Collider2D>& hearing, const ObjectRef<Collider2D>& other);

    std::map<Key, Contact> touching;
};
