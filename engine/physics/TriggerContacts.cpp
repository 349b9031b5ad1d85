/*
 * Finds which colliders overlap at each Step and turns the difference from the previous Step into
 * enter, stay and exit calls on the handlers of both objects. The pairs of the last Step are kept
 * in touching, keyed by the two instance ids. The single instance is created by Instance when none
 * is alive, while Existing only looks it up.
 */
#include "engine/physics/TriggerContacts.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/TriggerHandler.h"

namespace {
ObjectRef<TriggerContacts> instance;
}

TriggerContacts& TriggerContacts::Instance() {
    if (TriggerContacts* existing = instance.Get()) return *existing;
    GameObject& holder = GameObject::Create("TriggerContacts");
    Object::DontDestroyOnLoad(holder);
    TriggerContacts& contacts = holder.AddComponent<TriggerContacts>();
    instance = &contacts;
    return contacts;
}

TriggerContacts* TriggerContacts::Existing() {
    return instance.Get();
}

void TriggerContacts::Step() {
    std::vector<Collider2D*> findable;
    std::vector<Shape2D> shapes;
    for (Collider2D* collider : Collider2D::All()) {
        if (!collider->IsFindable()) continue;
        findable.push_back(collider);
        // Kept at the same index as its collider, so each world shape is worked out once per step
        // and not once per pair.
        shapes.push_back(collider->WorldShape());
    }
    std::map<Key, Contact> now;
    for (std::size_t i = 0; i < findable.size(); ++i) {
        // Starting after i visits each pair once, older collider first. The registry keeps its
        // order, so a pair has the same key in every step.
        for (std::size_t j = i + 1; j < findable.size(); ++j) {
            Collider2D* first = findable[i];
            Collider2D* second = findable[j];
            if (!first->isTrigger && !second->isTrigger) continue;
            if (&first->gameObject() == &second->gameObject()) continue;
            if (!shapes[i].Overlaps(shapes[j])) continue;
            now.emplace(Key{first->GetInstanceID(), second->GetInstanceID()},
                        Contact{first, second, first->Generation(), second->Generation()});
        }
    }
    // touching takes the new pairs before any handler runs, and the loops below walk local maps
    // that a handler cannot change.
    const std::map<Key, Contact> before = std::exchange(touching, now);
    // Overlapping in both steps is not enough: a collider that was disabled and enabled again in
    // between has a higher generation, so its pair gets an Exit and then an Enter instead of a
    // Stay.
    const auto lasted = [&now](const Key& key, const Contact& old) {
        const auto found = now.find(key);
        return found != now.end() && found->second.firstGeneration == old.firstGeneration &&
               found->second.secondGeneration == old.secondGeneration;
    };
    // Exits are all told before the first Enter or Stay.
    for (const auto& [key, contact] : before) {
        if (lasted(key, contact)) continue;
        Tell(Phase::Exit, contact.first, contact.second);
        Tell(Phase::Exit, contact.second, contact.first);
    }
    for (const auto& [key, contact] : now) {
        const auto old = before.find(key);
        const Phase phase = old != before.end() && lasted(key, old->second) ? Phase::Stay : Phase::Enter;
        Tell(phase, contact.first, contact.second);
        Tell(phase, contact.second, contact.first);
    }
}

void TriggerContacts::Tell(Phase phase, const ObjectRef<Collider2D>& hearing, const ObjectRef<Collider2D>& other) {
    Collider2D* self = hearing.Get();
    // Nothing is told, not even an Exit, once either collider's reference is empty.
    if (!self || !other) return;
    // Handlers may destroy or disable anything, these two included: each call checks again.
    for (Behaviour* behaviour : self->gameObject().GetComponents<Behaviour>()) {
        auto* handler = dynamic_cast<TriggerHandler*>(behaviour);
        // The check can still be made on a behaviour that an earlier handler destroyed, because
        // destroyed objects stay valid until the end of the frame.
        if (!handler || behaviour->IsDestroyed() || !behaviour->isActiveAndEnabled()) continue;
        Collider2D* far = other.Get();
        if (!far) return;
        switch (phase) {
            case Phase::Enter:
                handler->OnTriggerEnter2D(*far);
                break;
            case Phase::Stay:
                handler->OnTriggerStay2D(*far);
                break;
            case Phase::Exit:
                handler->OnTriggerExit2D(*far);
                break;
        }
    }
}
