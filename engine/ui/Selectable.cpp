/*
 * Decides whether a control may answer by climbing from its own object to the root, where a single
 * enabled CanvasGroup can veto it.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const GameObject* at = &gameObject(); at; at = at->parent()) {
        for (const CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
            if (group->enabled() && !group->interactable) return false;
        }
    }
    return true;
}
