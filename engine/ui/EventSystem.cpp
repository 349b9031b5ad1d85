/*
 * Turns a screen point into a front-to-back list of the objects under it. RaycastAll picks the
 * canvases that form layers, sorts them and walks the subtree of each. FromAncestors works out
 * what the objects above a layer's canvas impose on it; Walk then carries that state down and
 * tightens it with Apply at each object. Both read an object's components through TraitsOf. Walk
 * lists hits back to front, so RaycastAll reverses each layer's list.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace {
// What the objects above pass down to the ones below.
struct Inherited {
    bool blocksRaycasts = true;
    // No value means no mask so far and no clipping, while an empty rect would clip everything.
    std::optional<Rect> clip;
};

// What one object's own components say about raycasts, gathered in one pass over them.
struct Traits {
    const RectTransform* rect = nullptr;
    bool disabledCanvas = false;
    bool overridingCanvas = false;
    bool nonBlockingGroup = false;
    bool enabledMask = false;
    bool raycastGraphic = false;
};

Traits TraitsOf(const GameObject& object) {
    Traits traits;
    object.ForEachLiveComponent([&traits](const Component& component) {
        if (const auto* canvas = ComponentCast<Canvas>(&component)) {
            if (!canvas->enabled()) traits.disabledCanvas = true;
            if (!traits.overridingCanvas && canvas->overrideSorting) traits.overridingCanvas = true;
        } else if (const auto* group = ComponentCast<CanvasGroup>(&component)) {
            if (group->enabled() && !group->blocksRaycasts) traits.nonBlockingGroup = true;
        } else if (const auto* mask = ComponentCast<RectMask2D>(&component)) {
            if (mask->enabled()) traits.enabledMask = true;
        } else if (const auto* graphic = ComponentCast<Graphic>(&component)) {
            if (graphic->enabled() && graphic->raycastTarget) traits.raycastGraphic = true;
        } else if (!traits.rect) {
            traits.rect = ComponentCast<RectTransform>(&component);
        }
    });
    return traits;
}

Inherited Apply(Inherited state, const Traits& traits) {
    // Blocking is only ever switched off on the way down: a group that blocks does not undo one
    // above it that does not.
    if (traits.nonBlockingGroup) state.blocksRaycasts = false;
    if (traits.rect && traits.enabledMask) {
        const Rect area = traits.rect->WorldRect();
        // Nested masks leave only their common part: x from 0 to 100 inside x from 60 to 200
        // leaves 60 to 100.
        state.clip = state.clip ? state.clip->Intersect(area) : area;
    }
    return state;
}

// What the ancestors of a layer's canvas pass down to it; nullopt when one of them hides it.
std::optional<Inherited> FromAncestors(const GameObject& object) {
    std::vector<const GameObject*> chain;
    for (const GameObject* above = object.parent(); above; above = above->parent()) chain.push_back(above);
    Inherited state;
    // The chain was gathered from the nearest parent upwards, so going backwards applies it from
    // the top down, as Walk does.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Traits traits = TraitsOf(**it);
        if (traits.disabledCanvas) return std::nullopt;
        state = Apply(state, traits);
    }
    return state;
}

bool IsLayer(const Canvas& canvas) {
    return canvas.isActiveAndEnabled() && !canvas.IsDestroyed() && (canvas.isRootCanvas() || canvas.overrideSorting);
}

// Appends the hits of the subtree in draw order (back to front).
void Walk(GameObject& object, const GameObject& layerRoot, Inherited state, Vector2 point,
          std::vector<GameObject*>& drawn) {
    if (object.IsDestroyed() || !object.activeInHierarchy()) return;
    const Traits traits = TraitsOf(object);
    // A nested canvas that overrides sorting is a layer of its own, so entering it here would
    // report its objects twice. The layer root may carry such a canvas itself, hence the
    // exception.
    if (&object != &layerRoot && (traits.disabledCanvas || traits.overridingCanvas)) return;
    // The object's own group and mask count for its own graphic too.
    const Inherited here = Apply(state, traits);
    if (here.blocksRaycasts && traits.rect && traits.raycastGraphic && traits.rect->WorldRect().Contains(point) &&
        (!here.clip || here.clip->Contains(point))) {
        drawn.push_back(&object);
    }
    for (GameObject* child : object.children()) Walk(*child, layerRoot, here, point, drawn);
}
}  // namespace

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<Canvas*> layers = Object::FindObjectsOfType<Canvas>();
    std::erase_if(layers, [](const Canvas* canvas) { return !IsLayer(*canvas); });
    std::stable_sort(layers.begin(), layers.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder > b->sortingOrder;
        return a->GetInstanceID() > b->GetInstanceID();
    });

    std::vector<GameObject*> hits;
    for (Canvas* canvas : layers) {
        GameObject& root = canvas->gameObject();
        const std::optional<Inherited> start = FromAncestors(root);
        if (!start) continue;
        std::vector<GameObject*> drawn;
        Walk(root, root, *start, screenPoint, drawn);
        // A root with children A and B, all hit, is drawn root, A, B and reported B, A, root.
        hits.insert(hits.end(), drawn.rbegin(), drawn.rend());
    }
    return hits;
}
