#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenClock.h"

// The state of one tween or sequence. Handles (Tween, Sequence) watch it; TweenManager owns it while it plays on
// its own, the sequence it joined owns it after that. Time only moves forward here.
class TweenCore {
public:
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // Times this close count as reached, so times given as floats meet frame times summed from floats.
    static constexpr double TimeTolerance = 1e-6;

    // One loop, without the delay.
    virtual double LoopDuration() const = 0;
    // Delay plus every loop; only meaningful when not endless.
    double Length() const;
    bool IsEndless() const { return LoopCount() < 0; }

    // Shows the tween as it stands at time seconds after its start, delay included.
    void Goto(double time);
    void Advance(double seconds) { Goto(position + seconds); }
    // Back to the values it started from, ready to play again.
    void Rewind();
    // Jumps to the end: end values, any callbacks still due in a sequence, then OnComplete.
    void Complete();
    void Kill(bool complete);

    bool TargetGone() const { return hasTarget && !target; }
    // Not killed, its target (if any) still there, and the same for the sequence it belongs to.
    bool IsAlive() const;

    Ease ease = Ease::OutQuad;
    TweenClock clock = TweenClock::Scaled;
    double delay = 0.0;
    // Plays this many times; -1 for ever.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool autoKill = true;
    bool paused = false;
    bool killed = false;
    bool completed = false;
    // Set once the delay is over and it first showed a value.
    bool started = false;
    bool hasTarget = false;
    ObjectRef<Object> target;
    std::vector<std::function<void()>> onComplete;
    // Seconds since the start, delay included.
    double position = 0.0;
    // The frame it was made or restarted in; it plays from the next one.
    int64_t bornFrame = 0;
    // The sequence it joined, or nullptr while it plays on its own.
    TweenCore* parent = nullptr;

protected:
    TweenCore();
    virtual void Render(double loopTime, int64_t loopIndex) = 0;
    virtual void RewindValues() = 0;

private:
    // loops with 0 read as 1, and an endless tween of no length as a single loop.
    int LoopCount() const;
    void Finish();
};
