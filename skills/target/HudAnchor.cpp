/*
 * Turns the screen place of a UI object into a world point and writes the result only when it
 * returns true.
 */
#include "skills/target/HudAnchor.h"

#include "battle/GameManager.h"
#include "battle/OrthoCamera.h"
#include "battle/TouchFX.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

bool HudAnchor::WorldPosition(const GameObject* object, Vector3& out) {
    if (!object) return false;
    const RectTransform* rect = object->GetComponent<RectTransform>();
    if (!rect) return false;
    const GameManager* manager = GameManager::Instance();
    // A missing manager or camera does not fail the call; the conversion then gets a null camera.
    const GameObject* camera = manager ? manager->mainCamera.Get() : nullptr;
    const Vector2 screen = rect->position();
    out = TouchFX::ScreenToWorld(camera ? camera->GetComponent<OrthoCamera>() : nullptr, screen.x, screen.y);
    return true;
}
