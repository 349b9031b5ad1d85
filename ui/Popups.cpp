/*
 * Showing moves a pop-up under the show or top area, activates it and appends it to activeList;
 * hiding resets it, moves it to the hidden area and takes it off the list. The list is in order of
 * showing, so its last entry counts as the current pop-up. Pop-ups in the show area share one
 * canvas, so its sorting order has to follow whichever pop-up is on top. The back key, the empty
 * background and CloseAll all end in Hide.
 */
#include "ui/Popups.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "battle/GameManager.h"
#include "data/LanguageManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInput.h"
#include "guide/TutorialManager.h"
#include "ui/AlarmRed.h"
#include "ui/ComponentsInChildren.h"
#include "ui/PopupRef.h"
#include "ui/UiLayout.h"

namespace {
void MoveUnder(GameObject& popup, ObjectRef<RectTransform> area, const char* areaName) {
    if (RectTransform* parent = area.Get()) {
        popup.SetParent(&parent->gameObject(), false);
    } else {
        // The pop-up keeps its present parent, and the caller's remaining steps still run.
        Debug::LogError(std::string("Pop-up ") + popup.name + ": no pop-up registry with a " + areaName);
    }
}

Canvas* ShowCanvas() {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->showCanvas.Get() : nullptr;
}
}  // namespace

void Popups::Start() {
    Translate();
}

void Popups::Translate() {
    // The text lists cover this object's children, and the class name tells the translator which
    // pop-up they belong to.
    LanguageManager::TranslateExternalText(ComponentsInChildren<Text>(gameObject()),
                                           ComponentsInChildren<RichText>(gameObject()), ClassName());
}

void Popups::Show(int sortOrder) {
    PlaceInShowArea(sortOrder);
    AddBackKeyEntry();
}

void Popups::AddBackKeyEntry() {
    if (!isCanBack) return;
    // The action may outlive the pop-up, so it holds a reference and not a bare this. It returns
    // true only when it has hidden the pop-up; a destroyed or hidden one, or an active tutorial
    // overlay, gives false.
    GameManager::AddBackKeyAction([self = ObjectRef<Popups>(this)](bool /*isUserCommand*/) {
        Popups* popup = self.Get();
        if (!popup || popup->state != PopupState::Show || TutorialManager::IsOverlayActive()) return false;
        popup->Hide();
        return true;
    });
}

void Popups::Hide() {
    HideSteps(true);
}

void Popups::Hide(bool initialize) {
    // The flag is inverted: Hide(true), used for a newly created pop-up, skips the red-dot check,
    // while Hide(false) acts like Hide().
    HideSteps(!initialize);
}

void Popups::_OnClickEmptyBack() {
    Hide();
    // Runs after the hide, so the tap goes to the first button under the pointer once this pop-up
    // is inactive. In the other order its own EmptyBack button could be hit again.
    MultiClick(UiInput::pointerPosition(), 1);
}

void Popups::Toggle() {
    if (state == PopupState::Show) {
        Hide();
    } else {
        Show(50);
    }
}

void Popups::SetSortOrder() {
    SetSortOrder(setSortorder);
}

void Popups::SetSortOrder(int order) {
    // This is the order of the whole show canvas, not of this pop-up alone.
    if (Canvas* canvas = ShowCanvas()) canvas->sortingOrder = order;
}

Popups* Popups::GetCurrentPopup() {
    return activeList.empty() ? nullptr : activeList.back().Get();
}

Popups* Popups::GetCurrentBottomPop() {
    // Walks from the newest entry back, so the bottom pop-up shown last wins.
    for (auto it = activeList.rbegin(); it != activeList.rend(); ++it) {
        Popups* popup = it->Get();
        if (popup && popup->type == PopupType::BottomPopup) return popup;
    }
    return nullptr;
}

void Popups::MultiClick(Vector2 pos, int btnlimit) {
    int clicked = 0;
    for (GameObject* hit : EventSystem::RaycastAll(pos)) {
        Button* button = hit->GetComponent<Button>();
        if (!button) continue;
        button->onClick.Invoke();
        // With a limit of 1 only the first button hit is invoked. The count is at least 1 when
        // compared, so a limit of 0 never matches and every button hit is invoked.
        if (++clicked == btnlimit) return;
    }
}

void Popups::CloseAll() {
    CloseAllExcept({});
}

void Popups::CloseAllExcept(const std::vector<Popups*>& except) {
    // Goes from the end because hiding erases entries. If hiding index 2 of three leaves a single
    // entry, index 1 is skipped and index 0 is handled next.
    for (int i = static_cast<int>(activeList.size()) - 1; i >= 0; --i) {
        // Every hide shrinks the list, so an index may have fallen off its end.
        if (i >= static_cast<int>(activeList.size())) continue;
        Popups* popup = activeList[i].Get();
        if (!popup || std::find(except.begin(), except.end(), popup) != except.end()) continue;
        popup->Hide();
    }
}

std::string Popups::ClassName() const {
    // typeid on the object gives the derived class, not Popups, so each pop-up is translated under
    // its own name.
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
    // the mangled name is returned.
    std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                         &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

GameObject& Popups::AddEmptyBack(Popups& popup) {
    GameObject& back = GameObject::Create("EmptyBack", &popup.gameObject());
    Image& image = back.AddComponent<Image>();
    // Invisible, but the image gives the button a full-size area to be tapped.
    image.color = Color::clear();
    UiLayout::Stretch(image.rectTransform());
    back.AddComponent<Button>().onClick.AddListener([self = ObjectRef<Popups>(popup)] {
        if (Popups* owner = self.Get()) owner->_OnClickEmptyBack();
    });
    return back;
}

void Popups::PlaceInShowArea(int sortOrder) {
    // Remembered so the canvas can get this order back when a pop-up above this one hides.
    setSortorder = sortOrder;
    PopupRef* registry = PopupRef::inst();
    MoveUnder(gameObject(), registry ? registry->showRect : nullptr, "show area");
    SetSortOrder(sortOrder);
    state = PopupState::Show;
    gameObject().SetActive(true);
    activeList.emplace_back(this);
}

void Popups::PlaceInTopArea() {
    PopupRef* registry = PopupRef::inst();
    MoveUnder(gameObject(), registry ? registry->topRect : nullptr, "top area");
    // The show canvas keeps its sorting order, and setSortorder is left untouched.
    state = PopupState::Show;
    gameObject().SetActive(true);
    activeList.emplace_back(this);
}

void Popups::HideSteps(bool runAlarmCheck) {
    // The reset comes first, while the pop-up is still in its place, active and listed.
    SetDefault();
    PopupRef* registry = PopupRef::inst();
    MoveUnder(gameObject(), registry ? registry->hideRect : nullptr, "hidden area");
    state = PopupState::Hide;
    gameObject().SetActive(false);
    // A pop-up that was never shown, such as one just created, is not found, and the list stays as
    // it is.
    const auto listed = std::find(activeList.begin(), activeList.end(), ObjectRef<Popups>(this));
    if (listed != activeList.end()) activeList.erase(listed);
    if (!activeList.empty()) {
        // With one pop-up shown at 50 and another over it at 60, hiding the second sets the shared
        // canvas back to 50.
        if (Popups* top = activeList.back().Get()) top->SetSortOrder();
    }
    if (runAlarmCheck) AlarmRed::Check();
}
