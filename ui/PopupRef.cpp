/*
 * GetPopup returns the stored instance or builds one from its PopupRegistry template under the
 * hidden area, records it by name and puts it through the hide steps. Showing and hiding later
 * move the pop-up between the three areas made here, each on its own canvas. The instances are
 * held by reference, so a destroyed pop-up reads as absent and is built again on the next request.
 */
#include "ui/PopupRef.h"

#include <algorithm>
#include <array>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "ui/PendingPOp.h"
#include "ui/PopupRegistry.h"
#include "ui/Popups.h"
#include "ui/UiLayout.h"

namespace {
// Their texts are set in code, so a new language reaches them when their content is filled again.
constexpr std::array<std::string_view, 9> NotRetranslated = {
    "friendPanelV2", "popPackagesPanel", "friendshipResetPop", "friendshipBuyPop", "stageDeadPanel",
    "pvpBuyPop",     "pvpSkillBuyPop",   "relicPanel",         "pickupChancePop",
};

// The canvas object doubles as the key of its layout: "showCanvas" is looked up as
// "PopupRef.showCanvas". The area is a child of the canvas, so it can be fitted to the safe area
// without changing the canvas itself.
void AddArea(GameObject& root, const char* canvasName, const char* areaName, ObjectRef<Canvas>& canvas,
             ObjectRef<RectTransform>& area) {
    GameObject& canvasObject = GameObject::Create(canvasName, &root);
    canvas = &UiLayout::AddCanvas(canvasObject, std::string("PopupRef.") + canvasName);
    GameObject& areaObject = GameObject::Create(areaName, &canvasObject);
    area = &RectTransform::Of(areaObject);
    UiLayout::Stretch(*area);
}
}  // namespace

void PopupRef::Template(GameObject& root) {
    root.name = "PopupRef";
    ObjectRef<Canvas> show, hide, top;
    ObjectRef<RectTransform> showArea, hideArea, topArea;
    AddArea(root, "showCanvas", "showRect", show, showArea);
    AddArea(root, "hideCanvas", "hideRect", hide, hideArea);
    AddArea(root, "topCanvas", "topRect", top, topArea);
    PopupRef& registry = root.AddComponent<PopupRef>();
    registry.showCanvas = show;
    registry.hideCanvas = hide;
    registry.topCanvas = top;
    registry.showRect = showArea;
    registry.hideRect = hideArea;
    registry.topRect = topArea;
}

void PopupRef::Awake() {
    SetSafeArea();
}

Popups* PopupRef::GetPopup(std::string_view name) {
    auto slot = instances.find(name);
    if (slot != instances.end()) {
        // A slot whose pop-up was destroyed falls through to creation, which overwrites it under
        // the same name.
        if (Popups* live = slot->second.Get()) return live;
    }
    const PopupRegistry::Entry* entry = PopupRegistry::Find(name);
    if (!entry) {
        Debug::LogError("No pop-up is registered as " + std::string(name));
        return nullptr;
    }
    RectTransform* parkArea = hideRect.Get();
    if (!parkArea) {
        Debug::LogError("Pop-up registry has no hidden area for " + std::string(name));
        return nullptr;
    }
    // Copied because entry points into the registry's vector: a registration made while the
    // template runs could move the entries and leave the pointer dangling.
    const std::string popupName = entry->name;
    const Prefab build = entry->build;
    GameObject& object = GameObject::Instantiate(
        [&](GameObject& made) {
            made.name = popupName;
            build(made);
        },
        &parkArea->gameObject());
    Popups* popup = object.GetComponent<Popups>();
    if (!popup) {
        Debug::LogError("The template of pop-up " + popupName + " makes no pop-up");
        // The half-made object goes and no slot is filled, so the next request tries the template
        // again.
        Object::Destroy(object);
        return nullptr;
    }
    // Stored before the hide, so a request for the same name during the hide steps finds this
    // instance instead of building a second one.
    instances[popupName] = popup;
    popup->Hide(true);
    return popup;
}

Popups* PopupRef::Existing(std::string_view name) const {
    // The map's transparent comparator takes the string_view directly, without a temporary string.
    const auto slot = instances.find(name);
    return slot == instances.end() ? nullptr : slot->second.Get();
}

PendingPOp* PopupRef::pendingPOp() {
    return Get<PendingPOp>("pendingPOp");
}

void PopupRef::TranslateAllPop() {
    for (const PopupRegistry::Entry& entry : PopupRegistry::Entries()) {
        if (std::find(NotRetranslated.begin(), NotRetranslated.end(), entry.name) != NotRetranslated.end()) continue;
        // Pop-ups not created yet are passed over here, not built just to be translated.
        if (Popups* popup = Existing(entry.name)) popup->Translate();
    }
}

void PopupRef::SetSafeArea() {
    for (RectTransform* area : {showRect.Get(), hideRect.Get(), topRect.Get()}) {
        // An area that is not wired is skipped, and the others are still fitted.
        if (area) UiLayout::FitToSafeArea(*area);
    }
}

void PopupRef::ReportWrongClass(std::string_view name) {
    Debug::LogError("Pop-up " + std::string(name) + " is not of the class its caller asked for");
}
