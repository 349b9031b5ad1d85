#pragma once
#include <functional>
#include <memory>

#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenClock.h"
#include "engine/ui/Vector2.h"

class Object;
class TweenCore;

// A handle to a tween: a value moved from where it stands when the tween starts (after its delay) to an end value
// over a duration, through a getter and a setter. Tweens play on their own once made (TweenManager), on the scaled
// clock with Ease::OutQuad unless told otherwise, and are freed when they complete (unless SetAutoKill(false)) or
// are killed. The handle may outlive its tween: every call on a dead one does nothing, and IsActive says false.
//
// Give a tween the object or component it moves as its target: when that is destroyed the tween dies with it and
// neither its setter nor its callbacks run again. Main thread only.
class Tween {
public:
    Tween() = default;

    // An empty getter or setter gives an empty handle (and an error in the log). A negative duration counts as 0.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                    float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                    float duration);

    Tween& SetEase(Ease ease);
    // Seconds on its clock before it starts. Refused once it is part of a sequence.
    Tween& SetDelay(float seconds);
    // Ignored inside a sequence, which plays everything on its own clock.
    Tween& SetClock(TweenClock clock);
    // -1 repeats for ever (OnComplete then never runs). Refused once it is part of a sequence.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // With false the tween stays, at its end, after it completes, ready for Restart, until it is killed.
    Tween& SetAutoKill(bool autoKill);
    Tween& SetTarget(Object& target);
    // Each call adds one callback; they run in that order when the tween completes.
    Tween& OnComplete(std::function<void()> callback);

    // Stops it where it stands. With complete, it first jumps to its end and runs OnComplete.
    void Kill(bool complete = false);
    void Pause();
    void Play();
    // Puts the values back to the start and plays again from the next frame; also after it completed.
    void Restart();

    // Made and neither killed, nor completed and freed, nor bereft of its target.
    bool IsActive() const;
    // Active, not paused and not yet complete.
    bool IsPlaying() const;
    // Reached its end and is still kept: with SetAutoKill(false), or inside a live sequence.
    bool IsComplete() const;
    // Every loop, without the delay; 0 for a dead tween, one loop's length for an endless one.
    float Duration() const;

protected:
    explicit Tween(const std::shared_ptr<TweenCore>& core) : core(core) {}
    std::shared_ptr<TweenCore> Lock() const { return core.lock(); }

private:
    friend class Sequence;
    std::weak_ptr<TweenCore> core;
};
