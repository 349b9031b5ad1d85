/*
 * Finds canvases by walking up the parent chain from an object. The chain is read afresh on each
 * call, so moving an object under another parent needs no update here.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"

bool Canvas::isRootCanvas() const {
    for (GameObject* above = gameObject().parent(); above; above = above->parent()) {
        if (above->GetComponent<Canvas>()) return false;
    }
    return true;
}

const Canvas& Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (GameObject* above = gameObject().parent(); above; above = above->parent()) {
        // The walk goes on after a match, so each higher canvas replaces the one before and the
        // outermost remains.
        if (const Canvas* canvas = above->GetComponent<Canvas>()) root = canvas;
    }
    return *root;
}

float Canvas::scaleFactor() const {
    const CanvasScaler* scaler = rootCanvas().gameObject().GetComponent<CanvasScaler>();
    return scaler && scaler->enabled() ? scaler->CurrentScaleFactor() : 1.0f;
}

Canvas* Canvas::Of(const GameObject& object) {
    for (const GameObject* at = &object; at; at = at->parent()) {
        if (Canvas* canvas = at->GetComponent<Canvas>()) return canvas;
    }
    return nullptr;
}
