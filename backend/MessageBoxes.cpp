/*
 * Finds a scene's message box, shows it and, in the retry form, replaces its button action with
 * one that runs the caller's retry. That action is set at once and again in the next frame,
 * because a box starting for the first time adds its own closing click in between. Across clicks
 * and frames the box is held by an ObjectRef and looked up again before use.
 */
#include "backend/MessageBoxes.h"

#include <utility>

#include "app/LoadingManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/RoutineWait.h"
#include "ui/Pubilc_popup_panel.h"
#include "ui/UIManager.h"

namespace {
void OfferRetry(Pubilc_popup_panel& box, const std::function<void()>& retry) {
    box.ClearButtonAction();
    box.SetButtonAction([boxRef = ObjectRef<Pubilc_popup_panel>(&box), retry] {
        // If the box is gone by the time of the click, only the hiding and re-wiring are skipped;
        // retry still runs.
        if (Pubilc_popup_panel* shown = boxRef.Get()) {
            shown->gameObject().SetActive(false);
            shown->ClearButtonAction();
            // Puts a plain closing click back, so that the next ordinary message in this box does
            // not run the old retry.
            shown->SetButtonAction([boxRef] {
                if (Pubilc_popup_panel* closing = boxRef.Get()) closing->SetVisiblePanel(0, "", "Error");
            });
        }
        if (retry) retry();
    });
}

// A box that starts for the first time wires its closing click in the next frame, after ours.
Routine OfferRetryNextFrame(ObjectRef<Pubilc_popup_panel> box, std::function<void()> retry) {
    co_await NextFrame();
    Pubilc_popup_panel* shown = box.Get();
    // A box hidden during that frame is left alone, so no retry is attached to a closed box.
    if (shown && shown->gameObject().activeSelf()) OfferRetry(*shown, retry);
}
}  // namespace

Pubilc_popup_panel* MessageBoxes::Loading() {
    LoadingManager* loading = LoadingManager::Instance();
    return loading ? loading->public_popup_panel.Get() : nullptr;
}

Pubilc_popup_panel* MessageBoxes::Game() {
    UIManager* ui = UIManager::Instance();
    return ui ? ui->public_popup_panel.Get() : nullptr;
}

bool MessageBoxes::Show(Pubilc_popup_panel* box, const std::string& message, const std::string& title) {
    if (!box) {
        Debug::LogError("MessageBoxes: no message box for \"" + message + "\"");
        return false;
    }
    box->SetVisiblePanel(1, message, title);
    return true;
}

bool MessageBoxes::ShowWithRetry(Pubilc_popup_panel* box, const std::string& message, const std::string& title,
                                 std::function<void()> retry, Behaviour& host) {
    if (!Show(box, message, title)) return false;
    // Show has to come first: the next-frame wiring does nothing unless the box is active by then.
    OfferRetry(*box, retry);
    host.StartCoroutine(OfferRetryNextFrame(ObjectRef<Pubilc_popup_panel>(box), std::move(retry)));
    return true;
}
