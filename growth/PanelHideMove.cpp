/*
 * Parks a hidden panel under the registry's hideRect one frame after Start, through a routine run
 * on the game manager. The flag ismoving, shared with that routine, tells Start and Stop whether a
 * wait is still pending.
 */
#include "growth/PanelHideMove.h"

#include "battle/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineWait.h"
#include "ui/PopupRef.h"

namespace {
void MoveUnderHideRect(GameObject* panel) {
    PopupRef* registry = PopupRef::inst();
    RectTransform* hidden = registry ? registry->hideRect.Get() : nullptr;
    if (panel && hidden) panel->SetParent(&hidden->gameObject(), false);
}

// Both parameters are taken by value, so the coroutine frame keeps its own copies and the flag
// stays valid across the wait.
Routine WaitAndMove(ObjectRef<GameObject> panel, std::shared_ptr<bool> ismoving) {
    co_await NextFrame();
    MoveUnderHideRect(panel.Get());
    *ismoving = false;
}
}  // namespace

void PanelHideMove::Start(GameObject& panel) {
    GameManager* manager = GameManager::Instance();
    if (*ismoving) {
        if (manager) manager->StopCoroutine(currentCoroutine);
        MoveUnderHideRect(moving.Get());
        *ismoving = false;
        return;
    }
    if (!manager) return;
    moving = &panel;
    *ismoving = true;
    currentCoroutine = manager->StartCoroutine(WaitAndMove(moving, ismoving));
}

void PanelHideMove::Stop() {
    if (*ismoving) {
        if (GameManager* manager = GameManager::Instance()) manager->StopCoroutine(currentCoroutine);
    }
    *ismoving = false;
    currentCoroutine = {};
    moving = nullptr;
}
