/*
 * Plays back scripted input against the game clock. The constructor turns the request lists into
 * time-sorted queues, each read through its own index, and DeliverDue moves those indices forward
 * as game time passes. Deliver and DeliverDrag carry out one gesture on the live UI and log the
 * outcome. An entry counts as used once it has been tried, whether or not it hit anything, so
 * nothing is repeated in a later frame.
 */
#include "app/ScriptedTaps.h"

#include <algorithm>

#include "app/PlayLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/text/Formatter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDrag.h"
#include "engine/ui/UiInput.h"

namespace {
// Gives the name used in the log lines. A key code without a case here shows as "?" in the log,
// though the key itself is still sent to Input.
const char* KeyName(KeyCode key) {
    switch (key) {
        case KeyCode::Escape:
            return "Escape";
        case KeyCode::LeftArrow:
            return "Left";
        case KeyCode::RightArrow:
            return "Right";
        case KeyCode::UpArrow:
            return "Up";
        case KeyCode::DownArrow:
            return "Down";
    }
    return "?";
}
}  // namespace

ScriptedTaps::ScriptedTaps(std::vector<RunOptions::Tap> taps, const std::vector<RunOptions::Key>& keys,
                           std::vector<RunOptions::Drag> drags)
    : pending(std::move(taps)), pendingDrags(std::move(drags)) {
    // Of taps due at the same time the one given first goes first; so with drags and keys.
    auto earlier = [](const auto& a, const auto& b) { return a.seconds < b.seconds; };
    // The sort has to be stable to keep the given order among equal times, and DeliverDue relies
    // on the sorted order because it looks only at the front entry of each queue.
    std::stable_sort(pending.begin(), pending.end(), earlier);
    std::stable_sort(pendingDrags.begin(), pendingDrags.end(), earlier);
    for (const RunOptions::Key& key : keys) {
        // Without a holding time there is a single Press and no Release to schedule.
        if (key.held <= 0) {
            keyEvents.push_back({key.key, key.seconds, KeyEvent::Kind::Press});
            continue;
        }
        // A held key becomes two events: one at 2.0 s held for 0.5 s gives a Hold at 2.0 and a
        // Release at 2.5.
        keyEvents.push_back({key.key, key.seconds, KeyEvent::Kind::Hold});
        keyEvents.push_back({key.key, key.seconds + key.held, KeyEvent::Kind::Release});
    }
    // Sorting waits until the releases are in, since a release can fall behind keys given later. A
    // key held from 2 to 5 releases after another one pressed at 4.
    std::stable_sort(keyEvents.begin(), keyEvents.end(), earlier);
}

// Catches up with everything that fell due since the last call, so one long frame may deliver
// several entries at once.
void ScriptedTaps::DeliverDue() {
    // Between frames Time::unscaledTime is the game time the coming frame starts from.
    const double now = Time::unscaledTime() + 1e-9;
    // Merges the two sorted queues by time. With taps at 1.0 and 3.0, a drag at 2.0 and the clock
    // at 3.0, the order is tap, drag, tap.
    for (;;) {
        const bool tapDue = next < pending.size() && pending[next].seconds <= now;
        const bool dragDue = nextDrag < pendingDrags.size() && pendingDrags[nextDrag].seconds <= now;
        if (tapDue && (!dragDue || pending[next].seconds <= pendingDrags[nextDrag].seconds)) {
            // The index moves on before the call runs, and the result is ignored, so a failed tap
            // still brings Done closer.
            Deliver(pending[next++]);
        } else if (dragDue) {
            DeliverDrag(pendingDrags[nextDrag++]);
        } else {
            break;
        }
    }
    for (; nextKey < keyEvents.size() && keyEvents[nextKey].seconds <= now; ++nextKey) {
        const KeyEvent& event = keyEvents[nextKey];
        const std::string name = KeyName(event.key);
        switch (event.kind) {
            case KeyEvent::Kind::Press:
                Input::PressKey(event.key);
                PlayLog::Event("key " + name + " pressed");
                break;
            case KeyEvent::Kind::Hold:
                Input::HoldKey(event.key);
                PlayLog::Event("key " + name + " held");
                break;
            case KeyEvent::Kind::Release:
                Input::ReleaseKey(event.key);
                PlayLog::Event("key " + name + " released");
                break;
        }
    }
}

bool ScriptedTaps::DeliverDrag(const RunOptions::Drag& drag) {
    const std::string what = drag.path + " by " + Formatter::Format("{0},{1}", {drag.dx, drag.dy});
    if (UiDrag::Swipe(drag.path, {drag.dx, drag.dy})) {
        PlayLog::Event("dragged " + what);
        return true;
    }
    PlayLog::Event("drag " + what + " at " + Formatter::Format("{0:0.00}", {drag.seconds}) +
                   ": nothing active by that path takes drags at its centre");
    return false;
}

bool ScriptedTaps::Deliver(const RunOptions::Tap& tap) {
    // The path is resolved at delivery time, so it may name a control that did not exist when the
    // run began.
    Selectable* control = UiInput::FindClickable(tap.path);
    if (!control || !control->isActiveAndEnabled()) {
        PlayLog::Error("tap " + tap.path + " at " + Formatter::Format("{0:0.00}", {tap.seconds}) +
                       ": nothing active and tappable by that path");
        return false;
    }
    const Vector2 centre = control->rectTransform().WorldRect().center();
    // Looked up before the tap is sent, because handling the tap may change what lies at that
    // point.
    const GameObject* target = UiInput::TapTarget(centre);
    const bool taken = UiInput::Tap(centre);
    if (!target) {
        PlayLog::Event("tap " + tap.path + " missed: nothing to hit at its centre");
    } else if (target != &control->gameObject()) {
        // The tap went to the point and not to the named control, so this branch returns false
        // even if the object in front took it.
        PlayLog::Event("tap " + tap.path + " blocked by " + DrawListBuilder::PathOf(*target));
    } else if (taken) {
        PlayLog::Event("tapped " + tap.path);
        return true;
    } else {
        PlayLog::Event("tap " + tap.path + " refused: not interactable");
    }
    return false;
}
