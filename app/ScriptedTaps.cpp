#include "app/ScriptedTaps.h"

#include <algorithm>

#include "app/PlayLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/text/Formatter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiInput.h"

ScriptedTaps::ScriptedTaps(std::vector<RunOptions::Tap> taps) : pending(std::move(taps)) {
    // Of taps due at the same time the one given first goes first.
    std::stable_sort(pending.begin(), pending.end(),
                     [](const RunOptions::Tap& a, const RunOptions::Tap& b) { return a.seconds < b.seconds; });
}

void ScriptedTaps::DeliverDue() {
    // Between frames Time::unscaledTime is the game time the coming frame starts from.
    while (next < pending.size() && pending[next].seconds <= Time::unscaledTime() + 1e-9) Deliver(pending[next++]);
}

bool ScriptedTaps::Deliver(const RunOptions::Tap& tap) {
    Selectable* control = UiInput::FindClickable(tap.path);
    if (!control || !control->isActiveAndEnabled()) {
        PlayLog::Error("tap " + tap.path + " at " + Formatter::Format("{0:0.00}", {tap.seconds}) +
                       ": nothing active and tappable by that path");
        return false;
    }
    const Vector2 centre = control->rectTransform().WorldRect().center();
    const GameObject* target = UiInput::TapTarget(centre);
    const bool taken = UiInput::Tap(centre);
    if (!target) {
        PlayLog::Event("tap " + tap.path + " missed: nothing to hit at its centre");
    } else if (target != &control->gameObject()) {
        PlayLog::Event("tap " + tap.path + " blocked by " + DrawListBuilder::PathOf(*target));
    } else if (taken) {
        PlayLog::Event("tapped " + tap.path);
        return true;
    } else {
        PlayLog::Event("tap " + tap.path + " refused: not interactable");
    }
    return false;
}
