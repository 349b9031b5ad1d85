/*
 * Runs one drag at a time, from press to lift, on a single handler. Begin picks the handler and
 * stores it with the pointer data in the shared drag state; Move and End then send to that
 * handler, wherever the pointer goes. Handler is asked again before each of those deliveries, so a
 * handler that died or was disabled is passed over. Swipe plays the whole sequence through the
 * same three calls.
 */
#include "engine/ui/UiDrag.h"

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace {
struct DragState {
    ObjectRef<Behaviour> handler;
    PointerEventData data;
};

DragState drag;

// The first active and enabled drag handler of the object.
Behaviour* DragHandlerOn(const GameObject& object) {
    Behaviour* found = nullptr;
    object.ForEachLiveComponent([&found](const Component& component) {
        if (found) return;
        auto* behaviour = const_cast<Behaviour*>(ComponentCast<Behaviour>(&component));
        if (behaviour && ComponentCast<DragHandler>(&component) && behaviour->isActiveAndEnabled()) found = behaviour;
    });
    return found;
}

DragHandler& AsDragHandler(Behaviour& behaviour) {
    // The cast goes through Component because Behaviour and DragHandler are separate bases. It
    // must succeed here: the behaviours passed in come from DragHandlerOn, which has already
    // tested for DragHandler.
    return *ComponentCast<DragHandler>(static_cast<Component*>(&behaviour));
}

// The object by path whose rect is the earliest made of those active in the hierarchy.
GameObject* FindActive(std::string_view path) {
    const bool anchored = !path.empty() && path.front() == '/';
    if (anchored) path.remove_prefix(1);
    const std::vector<ObjectPath::Part> parts = ObjectPath::Split(path);
    if (parts.empty()) return nullptr;
    for (RectTransform* rect : Object::FindObjectsOfType<RectTransform>()) {
        GameObject& object = rect->gameObject();
        if (object.activeInHierarchy() && ObjectPath::EndsWith(object, parts, anchored)) return &object;
    }
    return nullptr;
}
}  // namespace

Behaviour* UiDrag::Handler() {
    Behaviour* handler = drag.handler.Get();
    // A disabled handler counts as no drag, though its reference stays in the state until the next
    // Begin, End or Reset.
    return handler && handler->isActiveAndEnabled() ? handler : nullptr;
}

bool UiDrag::Begin(Vector2 screenPoint) {
    if (Dragging()) End(drag.data.position);
    // Clears what a dead or disabled handler left behind, which the check above does not catch.
    drag = DragState();
    const std::vector<GameObject*> hits = EventSystem::RaycastAll(screenPoint);
    if (hits.empty()) return false;
    for (GameObject* at = hits.front(); at; at = at->parent()) {
        Behaviour* handler = DragHandlerOn(*at);
        if (!handler) continue;
        drag.handler = handler;
        drag.data = {screenPoint, screenPoint, Vector2::zero()};
        AsDragHandler(*handler).OnBeginDrag(drag.data);
        return true;
    }
    return false;
}

bool UiDrag::Move(Vector2 screenPoint) {
    Behaviour* handler = Handler();
    if (!handler || screenPoint == drag.data.position) return false;
    // The delta is taken from the last point, not from the press, so it must be computed before
    // position is overwritten: from 10 to 25 and then to 30 gives 15 and then 5.
    drag.data.delta = screenPoint - drag.data.position;
    drag.data.position = screenPoint;
    AsDragHandler(*handler).OnDrag(drag.data);
    return true;
}

bool UiDrag::End(Vector2 screenPoint) {
    if (!Handler()) {
        drag = DragState();
        return false;
    }
    // Does nothing when the pointer lifts at its last point, so OnDrag is not raised with a zero
    // delta.
    Move(screenPoint);
    // The move may have switched the handler off.
    Behaviour* handler = Handler();
    PointerEventData last = drag.data;
    last.delta = Vector2::zero();
    // Cleared before OnEndDrag, so the handler sees no drag going and may begin a new one from
    // inside the call.
    drag = DragState();
    if (handler) AsDragHandler(*handler).OnEndDrag(last);
    return handler != nullptr;
}

bool UiDrag::Swipe(std::string_view path, Vector2 offset, int steps) {
    GameObject* object = FindActive(path);
    if (!object) return false;
    const Vector2 from = RectTransform::Of(*object).WorldRect().center();
    if (!Begin(from)) return false;
    if (steps < 1) steps = 1;
    // Covers every move but the last, which End makes. With 4 steps and an offset of 100, the
    // moves land at 25, 50 and 75 and End adds 100; with 1 step the loop does not run.
    for (int step = 1; step < steps; ++step) Move(from + offset * (static_cast<float>(step) / steps));
    return End(from + offset);
}

bool UiDrag::Dragging() {
    return Handler() != nullptr;
}

void UiDrag::Reset() {
    drag = DragState();
}
