#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/core/ObjectRef.h"
#include "engine/core/Singletone.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

class GameObject;
class PendingPOp;
class Popups;

// The pop-up registry of the game scene: the three canvases and areas pop-ups live in (show, hidden, top), fitted
// to the screen's safe area when the registry is created, and one instance of each registered pop-up
// (PopupRegistry), created from its template on first use and kept for the life of the scene.
class PopupRef : public Singletone<PopupRef> {
public:
    ObjectRef<Canvas> showCanvas;
    ObjectRef<Canvas> hideCanvas;
    ObjectRef<Canvas> topCanvas;
    // Parent of the pop-ups shown through the base show step; no child means no pop-up is open.
    ObjectRef<RectTransform> showRect;
    // Parent of every hidden and every newly created pop-up.
    ObjectRef<RectTransform> hideRect;
    // Parent of the pop-ups that show themselves above everything.
    ObjectRef<RectTransform> topRect;

    // The registry object with its canvases and areas; the scene builds it with GameObject::Instantiate.
    static void Template(GameObject& root);

    // The pop-up registered under name. The first call (and the first after the instance was destroyed) creates it
    // under the hidden area and hides it with Hide(true): reset, inactive, not listed, no red-dot pass. nullptr
    // (and an error in the log) for a name without a template.
    Popups* GetPopup(std::string_view name);
    // The same, as the class the caller expects; nullptr (and an error) when the template makes another class.
    template <typename T>
    T* Get(std::string_view name) {
        Popups* popup = GetPopup(name);
        T* typed = dynamic_cast<T*>(popup);
        if (popup && !typed) ReportWrongClass(name);
        return typed;
    }
    // Creates nothing: the instance if there is one.
    Popups* Existing(std::string_view name) const;

    PendingPOp* pendingPOp();

    // Translate on every existing pop-up, after a language change, except nine that keep their texts.
    void TranslateAllPop();
    // Each area covers exactly the safe area of the screen.
    void SetSafeArea();

    void Awake() override;

private:
    static void ReportWrongClass(std::string_view name);
    std::map<std::string, ObjectRef<Popups>, std::less<>> instances;
};
