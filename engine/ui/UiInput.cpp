#include "engine/ui/UiInput.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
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
ObjectRef<Button> held;

void Press(Vector2 screenPoint) {
    pointer.position = screenPoint;
    // Between frames frameCount names the last frame; inside one, the current frame.
    pointer.touchFrame = Time::frameCount() + 1;
}

PointerClickHandler* ClickHandlerOn(const GameObject& object) {
    for (Behaviour* behaviour : object.GetComponents<Behaviour>()) {
        auto* handler = dynamic_cast<PointerClickHandler*>(behaviour);
        if (handler && behaviour->isActiveAndEnabled()) return handler;
    }
    return nullptr;
}

std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> names;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        names.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return names;
}

bool PathMatches(const GameObject& object, const std::vector<std::string_view>& names, bool anchored) {
    const GameObject* at = &object;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!at || at->name != *it) return false;
        at = at->parent();
    }
    return !anchored || at == nullptr;
}

// A button gets its press and release around the click; other controls only the click.
bool Deliver(PointerClickHandler& handler) {
    auto* button = dynamic_cast<Button*>(&handler);
    if (!button) return handler.OnPointerClick();
    if (!button->OnPointerDown()) return false;
    button->OnPointerUp();
    return button->OnPointerClick();
}

bool BeginHold(PointerClickHandler* handler) {
    UiInput::Release();
    auto* button = dynamic_cast<Button*>(handler);
    if (!button || !button->OnPointerDown()) return false;
    held = button;
    return true;
}
}  // namespace

bool UiInput::Tap(Vector2 screenPoint) {
    Press(screenPoint);
    GameObject* target = TapTarget(screenPoint);
    PointerClickHandler* handler = target ? ClickHandlerOn(*target) : nullptr;
    return handler && Deliver(*handler);
}

bool UiInput::Hold(Vector2 screenPoint) {
    Press(screenPoint);
    GameObject* target = TapTarget(screenPoint);
    return BeginHold(target ? ClickHandlerOn(*target) : nullptr);
}

bool UiInput::HoldButton(std::string_view path) {
    Selectable* control = FindClickable(path);
    if (!control) return false;
    Press(control->rectTransform().WorldRect().center());
    return BeginHold(dynamic_cast<PointerClickHandler*>(control));
}

bool UiInput::Release() {
    Button* button = held.Get();
    held = nullptr;
    if (!button) return false;
    button->OnPointerUp();
    button->OnPointerClick();
    return true;
}

GameObject* UiInput::TapTarget(Vector2 screenPoint) {
    const std::vector<GameObject*> hits = EventSystem::RaycastAll(screenPoint);
    if (hits.empty()) return nullptr;
    for (GameObject* at = hits.front(); at; at = at->parent()) {
        if (ClickHandlerOn(*at)) return at;
    }
    return hits.front();
}

bool UiInput::TapButton(std::string_view path) {
    Selectable* control = FindClickable(path);
    if (!control) return false;
    Press(control->rectTransform().WorldRect().center());
    return Deliver(dynamic_cast<PointerClickHandler&>(*control));
}

Selectable* UiInput::FindClickable(std::string_view path, bool includeInactive) {
    return FindClickables({std::string(path)}, includeInactive).front();
}

std::vector<Selectable*> UiInput::FindClickables(const std::vector<std::string>& paths, bool includeInactive) {
    struct Wanted {
        std::vector<std::string_view> names;
        bool anchored = false;
    };
    std::vector<Wanted> wanted;
    for (std::string_view path : paths) {
        const bool anchored = !path.empty() && path.front() == '/';
        if (anchored) path.remove_prefix(1);
        wanted.push_back({SplitPath(path), anchored});
    }
    std::vector<Selectable*> found(paths.size(), nullptr);
    std::size_t missing = paths.size();
    for (Selectable* control : Object::FindObjectsOfType<Selectable>(includeInactive)) {
        if (missing == 0) break;
        if (!dynamic_cast<PointerClickHandler*>(control)) continue;
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            if (found[i] || wanted[i].names.empty()) continue;
            if (PathMatches(control->gameObject(), wanted[i].names, wanted[i].anchored)) {
                found[i] = control;
                --missing;
            }
        }
    }
    return found;
}

Vector2 UiInput::pointerPosition() {
    return pointer.position;
}

int UiInput::touchCount() {
    return pointer.touchFrame != 0 && Time::frameCount() == pointer.touchFrame && Engine::InFrame() ? 1 : 0;
}

UiInput::Touch UiInput::GetTouch(int /*index*/) {
    return {pointer.position, TouchPhase::Began};
}

void UiInput::Reset() {
    pointer = PointerState{};
    held = nullptr;
}
