/*
 * Turns a screen point or an object path into a press, release and click on one control. Tap and
 * Hold hit-test the point, while TapButton and HoldButton look the path up through ClickableIndex.
 * Press records the pointer before the control hears anything; for a point it runs even when
 * nothing is hit, for a path only once a control is found. Taps finish at once in Deliver, whereas
 * a hold stays in the shared held reference until Release. The pointer record outlives the call,
 * and touchCount reads it in a later frame.
 */
#include "engine/ui/UiInput.h"

#include <cstdint>
#include <typeinfo>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClickableIndex.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace {
struct PointerState {
    Vector2 position;
    // The frame in which the touch shows; 0 before any tap.
    int64_t touchFrame = 0;
};

PointerState pointer;
// The button that took its press and still waits for its release; it reads as null once that
// button is destroyed.
ObjectRef<Button> held;

void Press(Vector2 screenPoint) {
    // The lift of a finger already down is no second press.
    if (!Input::PointerHeld()) Input::PressPointer(screenPoint.x, screenPoint.y);
    pointer.position = screenPoint;
    // Between frames frameCount names the last frame; inside one, the current frame.
    pointer.touchFrame = Time::frameCount() + 1;
}

// The first active and enabled control of the object that takes clicks.
Selectable* ClickableOn(const GameObject& object) {
    Selectable* found = nullptr;
    object.ForEachLiveComponent([&found](const Component& component) {
        if (found) return;
        auto* control = const_cast<Selectable*>(ComponentCast<Selectable>(&component));
        if (control && control->ClickHandler() && control->isActiveAndEnabled()) found = control;
    });
    return found;
}

// Button is final: its class is known by its type alone.
Button* AsButton(Selectable& control) {
    return typeid(control) == typeid(Button) ? static_cast<Button*>(&control) : nullptr;
}

// A button gets its press and release around the click; other controls only the click.
bool Deliver(Selectable& control) {
    Button* button = AsButton(control);
    if (!button) return control.ClickHandler()->OnPointerClick();
    // A refused press ends the tap here, so the button gets neither a release nor a click.
    if (!button->OnPointerDown()) return false;
    button->OnPointerUp();
    return button->OnPointerClick();
}

bool BeginHold(Selectable* control) {
    // Runs before the new control is looked at, so an earlier hold ends even when this one finds
    // no button to press.
    UiInput::Release();
    Button* button = control ? AsButton(*control) : nullptr;
    if (!button || !button->OnPointerDown()) return false;
    held = button;
    // Set only after the button took its press, and after the Release above, which would have
    // cleared it.
    Input::SetPointerHeld(true);
    return true;
}
}  // namespace

bool UiInput::Tap(Vector2 screenPoint) {
    Press(screenPoint);
    GameObject* target = TapTarget(screenPoint);
    Selectable* control = target ? ClickableOn(*target) : nullptr;
    return control && Deliver(*control);
}

bool UiInput::Hold(Vector2 screenPoint) {
    Press(screenPoint);
    GameObject* target = TapTarget(screenPoint);
    return BeginHold(target ? ClickableOn(*target) : nullptr);
}

bool UiInput::HoldButton(std::string_view path) {
    Selectable* control = FindClickable(path);
    if (!control) return false;
    Press(control->rectTransform().WorldRect().center());
    return BeginHold(control);
}

bool UiInput::Release() {
    Button* button = held.Get();
    // Cleared before the button's callbacks run, so a Release called from inside them finds
    // nothing held and does not click twice.
    held = nullptr;
    if (!button) return false;
    Input::SetPointerHeld(false);
    button->OnPointerUp();
    // The click's own result is dropped: true from Release means that a press was ended, not that
    // the click was taken.
    button->OnPointerClick();
    return true;
}

GameObject* UiInput::TapTarget(Vector2 screenPoint) {
    const std::vector<GameObject*> hits = EventSystem::RaycastAll(screenPoint);
    if (hits.empty()) return nullptr;
    for (GameObject* at = hits.front(); at; at = at->parent()) {
        // Returns the object, not the control; callers run ClickableOn on it again, which gives
        // null for a front-most object returned below as a mere shield.
        if (ClickableOn(*at)) return at;
    }
    return hits.front();
}

bool UiInput::TapButton(std::string_view path) {
    Selectable* control = FindClickable(path);
    if (!control) return false;
    Press(control->rectTransform().WorldRect().center());
    return Deliver(*control);
}

Selectable* UiInput::FindClickable(std::string_view path, bool includeInactive) {
    // Taking the front is valid because FindClickables returns one entry for each path, null ones
    // included.
    return FindClickables({std::string(path)}, includeInactive).front();
}

std::vector<Selectable*> UiInput::FindClickables(const std::vector<std::string>& paths, bool includeInactive) {
    std::vector<Selectable*> found;
    found.reserve(paths.size());
    for (std::string_view path : paths) {
        const bool anchored = !path.empty() && path.front() == '/';
        if (anchored) path.remove_prefix(1);
        const std::vector<ObjectPath::Part> parts = ObjectPath::Split(path);
        Selectable* match = nullptr;
        // The earliest made control filed under name whose path fits, if it was made before match.
        auto look = [&](std::string_view name) {
            for (Selectable* control : ClickableIndex::Named(name)) {
                // Instance ids grow with creation, and this early return counts on Named listing
                // the earliest made first: once one control is newer than the match, the rest are
                // too.
                if (match && control->GetInstanceID() > match->GetInstanceID()) return;
                if (control->IsDestroyed() || (!includeInactive && !control->gameObject().activeInHierarchy()))
                    continue;
                if (!ObjectPath::EndsWith(control->gameObject(), parts, anchored)) continue;
                match = control;
                return;
            }
        };
        if (!parts.empty()) {
            // For "skillPanel/slot[2]" this searches the controls named "slot", with EndsWith
            // checking the place; the second look searches for "slot[2]" as a plain name. The
            // older of the two matches wins.
            look(parts.back().name);
            // An object whose own name holds the brackets.
            if (parts.back().place) look(parts.back().whole);
        }
        // Also runs for a path without parts, which adds null and keeps entry i in line with
        // paths[i].
        found.push_back(match);
    }
    return found;
}

Vector2 UiInput::pointerPosition() {
    return pointer.position;
}

int UiInput::touchCount() {
    // The InFrame test hides the touch once its frame is over, while frameCount still names that
    // frame.
    return pointer.touchFrame != 0 && Time::frameCount() == pointer.touchFrame && Engine::InFrame() ? 1 : 0;
}

UiInput::Touch UiInput::GetTouch(int /*index*/) {
    return {pointer.position, TouchPhase::Began};
}

void UiInput::Reset() {
    // Forgets a held button without sending it a release or a click.
    pointer = PointerState{};
    held = nullptr;
}
