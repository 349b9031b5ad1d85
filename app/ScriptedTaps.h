#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "app/RunOptions.h"

// The taps a run was given on its command line, each delivered as a finger would: at the centre of the named
// object's rect, to whatever lies in front there. Each prints what became of it.
class ScriptedTaps {
public:
    explicit ScriptedTaps(std::vector<RunOptions::Tap> taps);

    // Between frames: delivers every tap whose game time (Time::unscaledTime) has come, earliest first.
    void DeliverDue();
    bool Done() const { return next == pending.size(); }

    // One tap at the centre of the path's control, printed; true when that control took it.
    static bool Deliver(const RunOptions::Tap& tap);

private:
    // Earliest first; the ones before next are delivered.
    std::vector<RunOptions::Tap> pending;
    std::size_t next = 0;
};
