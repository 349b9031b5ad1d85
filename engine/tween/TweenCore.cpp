/*
 * Turns a position in seconds into a loop index and a time within that loop, which the subclass
 * shows through Render. Time arrives through Goto, which hands over to Finish once the last loop
 * is reached. Finish runs the callbacks, then marks the tween killed unless it is to be kept or
 * belongs to a sequence.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

TweenCore::TweenCore() : bornFrame(Time::frameCount()) {}

int TweenCore::LoopCount() const {
    if (loops == 0) return 1;
    if (loops < 0) return LoopDuration() > 0.0 ? -1 : 1;
    return loops;
}

double TweenCore::Length() const {
    return delay + LoopDuration() * std::max(LoopCount(), 1);
}

bool TweenCore::IsAlive() const {
    return !killed && !TargetGone() && (!parent || parent->IsAlive());
}

void TweenCore::Goto(double time) {
    if (killed || completed || TargetGone()) return;
    position = std::max(time, 0.0);
    // The position is stored before this return, so the delay runs down over the frames although
    // nothing is shown yet.
    if (position + TimeTolerance < delay) return;
    started = true;
    const double played = std::max(position - delay, 0.0);
    const double loopLength = LoopDuration();
    const int count = LoopCount();
    // Two loops of 0.5 s after a delay of 1 s: at position 2.0, played is 1.0 and reaches 0.5 * 2,
    // so loop 1 is shown at its full 0.5 instead of a loop 2 at 0.
    if (count > 0 && played + TimeTolerance >= loopLength * count) {
        Render(loopLength, count - 1);
        Finish();
        return;
    }
    const auto index = loopLength > 0.0 ? static_cast<int64_t>(std::floor(played / loopLength)) : int64_t{0};
    Render(played - static_cast<double>(index) * loopLength, index);
}

void TweenCore::Rewind() {
    if (!TargetGone()) RewindValues();
    position = 0.0;
    completed = false;
    started = false;
}

void TweenCore::Complete() {
    if (killed || completed || TargetGone()) return;
    // An endless tween has no last loop to jump to, so it settles at the end of loop 0, which for
    // a yoyo is the end value.
    if (IsEndless()) {
        started = true;
        Render(LoopDuration(), 0);
        Finish();
        return;
    }
    Goto(Length());
}

void TweenCore::Kill(bool complete) {
    if (killed) return;
    if (complete) Complete();
    killed = true;
}

void TweenCore::Finish() {
    completed = true;
    // A callback may restart or kill this tween, or add callbacks to it.
    const std::vector<std::function<void()>> callbacks = onComplete;
    for (const auto& callback : callbacks) {
        if (TargetGone()) return;
        callback();
    }
    // A callback that rewound the tween has cleared completed, and then it must live on to play
    // again.
    if (completed && autoKill && !parent) killed = true;
}
