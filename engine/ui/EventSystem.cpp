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
    std::optional<Rect> clip;
};

bool HasEnabled(const GameObject& object, bool (*test)(const Component&)) {
    for (const Component* component : object.GetComponents<Component>()) {
        if (test(*component)) return true;
    }
    return false;
}

bool IsNonBlockingGroup(const Component& component) {
    const auto* group = dynamic_cast<const CanvasGroup*>(&component);
    return group && group->enabled() && !group->blocksRaycasts;
}

bool IsEnabledMask(const Component& component) {
    const auto* mask = dynamic_cast<const RectMask2D*>(&component);
    return mask && mask->enabled();
}

bool IsDisabledCanvas(const Component& component) {
    const auto* canvas = dynamic_cast<const Canvas*>(&component);
    return canvas && !canvas->enabled();
}

bool IsRaycastGraphic(const Component& component) {
    const auto* graphic = dynamic_cast<const Graphic*>(&component);
    return graphic && graphic->enabled() && graphic->raycastTarget;
}

Inherited Apply(Inherited state, const GameObject& object) {
    if (HasEnabled(object, IsNonBlockingGroup)) state.blocksRaycasts = false;
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (rect && HasEnabled(object, IsEnabledMask)) {
        const Rect area = rect->WorldRect();
        state.clip = state.clip ? state.clip->Intersect(area) : area;
    }
    return state;
}

// What the ancestors of a layer's canvas pass down to it; nullopt when one of them hides it.
std::optional<Inherited> FromAncestors(const GameObject& object) {
    std::vector<const GameObject*> chain;
    for (const GameObject* above = object.parent(); above; above = above->parent()) chain.push_back(above);
    Inherited state;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (HasEnabled(**it, IsDisabledCanvas)) return std::nullopt;
        state = Apply(state, **it);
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
    if (&object != &layerRoot) {
        if (HasEnabled(object, IsDisabledCanvas)) return;
        const Canvas* nested = object.GetComponent<Canvas>();
        if (nested && nested->overrideSorting) return;
    }
    // The object's own group and mask count for its own graphic too.
    const Inherited here = Apply(state, object);
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (here.blocksRaycasts && rect && HasEnabled(object, IsRaycastGraphic) && rect->WorldRect().Contains(point) &&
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
        hits.insert(hits.end(), drawn.rbegin(), drawn.rend());
    }
    return hits;
}
