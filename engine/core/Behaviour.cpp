/*
 * Drives a behaviour through its hooks as its own flag and its object's active state change. Both
 * routes meet in Enable and Disable, where enabledHooked keeps OnEnable and OnDisable strictly
 * paired. Routines are handed to the shared scheduler, with this behaviour as owner.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Debug.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

Behaviour::~Behaviour() {
    StopAllCoroutines();
    World::Get().RemoveBehaviour(*this);
}

void Behaviour::SetEnabled(bool value) {
    if (isEnabled == value) return;
    isEnabled = value;
    // While the object is inactive or not yet awake, only the flag changes; HierarchyActivated
    // reads it later.
    if (IsDestroyed() || !awoken || !gameObject().activeInHierarchy()) return;
    if (value) {
        Enable();
    } else {
        Disable();
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return isEnabled && gameObject().activeInHierarchy();
}

void Behaviour::HierarchyActivated() {
    if (!awoken) {
        // Set before the hook, so an activation caused by Awake itself does not run Awake again.
        awoken = true;
        Awake();
    }
    // Awake may have deactivated, disabled or destroyed it.
    if (isEnabled && !IsDestroyed() && gameObject().activeInHierarchy()) Enable();
}

void Behaviour::HierarchyDeactivated() {
    StopAllCoroutines();
    Disable();
}

void Behaviour::Enable() {
    if (enabledHooked) return;
    // Set before OnEnable, so a hook that disables its own behaviour still gets the matching
    // OnDisable.
    enabledHooked = true;
    if (!started) World::Get().QueueStart(*this);
    OnEnable();
}

void Behaviour::Disable() {
    if (!enabledHooked) return;
    enabledHooked = false;
    OnDisable();
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    // Release hands the coroutine over to this method, which must pass it to the scheduler or
    // destroy it, as the refusal does.
    Routine::Handle top = routine.Release();
    if (!top) return {};
    if (IsDestroyed() || !gameObject().activeInHierarchy()) {
        Debug::LogWarning("StartCoroutine refused: " + gameObject().name + " is inactive or destroyed");
        top.destroy();
        return {};
    }
    return RoutineHandle(RoutineScheduler::Instance().Start(*this, top));
}

void Behaviour::StopCoroutine(const RoutineHandle& handle) {
    // The handle holds only a weak reference; if the routine's state is gone, there is nothing to
    // stop.
    std::shared_ptr<RoutineState> state = handle.state.lock();
    if (!state) return;
    if (state->owner != this) {
        Debug::LogWarning("StopCoroutine: the routine belongs to another behaviour, on " + gameObject().name);
        return;
    }
    RoutineScheduler::Instance().Stop(*state);
}

void Behaviour::StopAllCoroutines() {
    if (routineCount > 0) RoutineScheduler::Instance().StopAll(*this);
}
