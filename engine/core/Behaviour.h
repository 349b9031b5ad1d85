#pragma once
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/RoutineWait.h"

// A component with the frame hooks and routines. In one life: Awake once, when the object is first active
// (inside AddComponent when it already is); OnEnable each time it becomes active and enabled; Start in the first
// frame it is active and enabled, before its first Update; Update and LateUpdate each frame after that;
// OnDisable when it stops being active and enabled; OnDestroy at the end of the frame it was destroyed in
// (never for a behaviour that did not wake). Behaviours update in the order they were created.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return isEnabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    // Shorthand for gameObject().GetComponent<T>().
    template <typename T>
    T* GetComponent() const {
        return gameObject().GetComponent<T>();
    }

    // Runs the routine at once up to its first wait. Refused (an empty handle, the routine freed) when the object is
    // inactive or destroyed. Routines stop when the object is deactivated or the behaviour destroyed; disabling the
    // behaviour alone does not stop them.
    RoutineHandle StartCoroutine(Routine routine);
    // Only this behaviour's own routines.
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Raised through Application on every active and enabled behaviour.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class World;
    friend class RoutineScheduler;
    friend class Application;

    void HierarchyActivated();
    void HierarchyDeactivated();
    void Enable();
    void Disable();
    bool CanUpdate() const { return started && enabledHooked && !IsDestroyed(); }

    bool isEnabled = true;
    bool awoken = false;
    // OnEnable ran without a matching OnDisable yet.
    bool enabledHooked = false;
    bool started = false;
    bool destroyHooksRun = false;
    std::size_t registryIndex = 0;
    // Set by AddComponent from the class; a behaviour made otherwise takes part in both passes.
    bool updates = true;
    bool lateUpdates = true;
    std::size_t updateIndex = 0;
    std::size_t lateUpdateIndex = 0;
    int routineCount = 0;
};
