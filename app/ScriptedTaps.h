#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "app/RunOptions.h"

// The taps and drags a run was given on its command line, each delivered as a finger would: from the centre of
// the named object's rect, to whatever lies in front there. Each prints what became of it. The keys go to Input as
// a keyboard would send them.
class ScriptedTaps {
public:
    explicit ScriptedTaps(std::vector<RunOptions::Tap> taps, const std::vector<RunOptions::Key>& keys = {},
                          std::vector<RunOptions::Drag> drags = {});

    // Between frames: delivers every tap, drag and key press or release whose game time (Time::unscaledTime) has
    // come, earliest first; of a tap and a drag due together the tap goes first.
    void DeliverDue();
    bool Done() const {
        return next == pending.size() && nextKey == keyEvents.size() && nextDrag == pendingDrags.size();
    }

    // One tap at the centre of the path's control, printed; true when that control took it.
    static bool Deliver(const RunOptions::Tap& tap);
    // One straight drag from the centre of the path's object (UiDrag::Swipe), printed; true when a drag handler
    // took it.
    static bool DeliverDrag(const RunOptions::Drag& drag);

private:
    // Earliest first; the ones before next are delivered.
    std::vector<RunOptions::Tap> pending;
    std::size_t next = 0;
    // A press (held 0), or a hold's press and its release, earliest first.
    struct KeyEvent {
        KeyCode key = KeyCode::Escape;
        double seconds = 0.0;
        enum class Kind { Press, Hold, Release } kind = Kind::Press;
    };
    std::vector<KeyEvent> keyEvents;
    std::size_t nextKey = 0;
    std::vector<RunOptions::Drag> pendingDrags;
    std::size_t nextDrag = 0;
};
