#pragma once
#include <memory>

#include "engine/core/ObjectRef.h"
#include "engine/core/RoutineHandle.h"

class GameObject;

// The move of a hidden bottom-menu panel under the pop-up registry's hidden area, one frame after it was hidden.
// A hidden panel runs no routines, so the game manager's object runs the wait.
class PanelHideMove {
public:
    // Starts the move; a move already under way ends at once (the panel goes now).
    void Start(GameObject& panel);
    // Stops a pending move and forgets it.
    void Stop();
    bool IsMoving() const { return *ismoving; }

private:
    ObjectRef<GameObject> moving;
    RoutineHandle currentCoroutine;
    // Shared with the waiting routine, which may outlive the panel.
    std::shared_ptr<bool> ismoving = std::make_shared<bool>(false);
};
