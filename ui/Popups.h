#pragma once
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/Vector2.h"
#include "ui/PopupState.h"
#include "ui/PopupType.h"

// Base of every screen that opens over the game. A shown pop-up sits under the registry's show area, on the one
// show canvas, which carries the sort order of the pop-up shown last; a hidden one waits inactive under the hidden
// area. The registry (PopupRef) creates each pop-up on first use and keeps it; this class creates and destroys
// none. Derived pop-ups override the virtual steps and call the base step from their override (or, for the few
// that place themselves on the top canvas, PlaceInTopArea instead of the base Show).
class Popups : public UiBehaviour {
public:
    PopupState state = PopupState::Hide;
    // Set by the pop-up's template.
    PopupType type = PopupType::None;
    // The order passed to the last Show.
    int setSortorder = 0;
    // Whether the back key may close this pop-up.
    bool isCanBack = true;

    // The shown pop-ups in the order they were shown; the last one is the current one. A pop-up shown twice is
    // listed twice. Shared by all pop-ups for the whole run.
    static inline std::vector<ObjectRef<Popups>> activeList;

    // Runs the first time the pop-up is shown: translates its texts.
    void Start() override;
    // Hands every text under the pop-up, inactive ones included, to the translation service under its class name.
    virtual void Translate();
    virtual void Show(int sortOrder);
    // Resets, parks under the hidden area and runs the red-dot pass.
    virtual void Hide();
    // The same; the red-dot pass only when initialize is false (the registry hides new pop-ups with true).
    virtual void Hide(bool initialize);
    // Derived pop-ups reset their content here; runs at the start of every hide.
    virtual void SetDefault() {}
    // The area around the panel: closes the pop-up, and the same tap reaches the first button below it.
    virtual void _OnClickEmptyBack();

    void Toggle();
    // The show canvas takes this pop-up's setSortorder, or order.
    void SetSortOrder();
    void SetSortOrder(int order);
    template <typename T>
    bool IsCurrentPopup(const T* compare) const {
        return !activeList.empty() && activeList.back().Get() == compare;
    }

    // The last element of activeList, or nullptr.
    static Popups* GetCurrentPopup();
    // The latest shown pop-up of type BottomPopup, or nullptr.
    static Popups* GetCurrentBottomPop();
    // Clicks the buttons under pos, front-most first, stopping after btnlimit of them; 0 means no limit.
    static void MultiClick(Vector2 pos, int btnlimit);
    static void CloseAll();
    static void CloseAllExcept(const std::vector<Popups*>& except);

    // The class name the translation service files the pop-up's texts under.
    std::string ClassName() const;
    // For templates: a full-size, invisible tap area named "EmptyBack" behind the panel, wired to _OnClickEmptyBack.
    // Add it before the panel so the panel draws (and takes taps) in front.
    static GameObject& AddEmptyBack(Popups& popup);

    static void ResetForTests() { activeList.clear(); }

protected:
    // Steps 1 to 5 of Show: onto the show area and the show canvas, shown, listed. No back-key entry.
    void PlaceInShowArea(int sortOrder);
    // The top-canvas show step: under the top area, shown, listed; no sort order and no back-key entry.
    void PlaceInTopArea();
    // Step 6 of Show: while isCanBack, the back key closes the pop-up (unless a lesson's overlay shows).
    void AddBackKeyEntry();

private:
    void HideSteps(bool runAlarmCheck);
};
