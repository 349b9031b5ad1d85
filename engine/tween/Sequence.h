#pragma once
#include <functional>
#include <memory>

#include "engine/tween/Tween.h"

class SequenceCore;

// A handle to a timeline of tweens and callbacks, played on the sequence's own clock (SetClock) whatever the
// clocks of its parts. A tween handed to a sequence leaves TweenManager and plays only as part of it; it must be
// fresh (not yet started, not in another sequence) and end (no endless loops), or it is refused with a warning.
// Nothing can be added once the sequence has started. Things due at the same time run in the order they were
// added; a sequence repeats by starting again. Callbacks run on the frame the timeline passes their time.
class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create();

    // At the end of everything added so far.
    Sequence& Append(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    // At a time from the start of the sequence; may make the sequence longer.
    Sequence& Insert(float atPosition, const Tween& tween);
    Sequence& InsertCallback(float atPosition, std::function<void()> callback);
    // At the start time of the last thing added (tween, callback or interval).
    Sequence& Join(const Tween& tween);

private:
    explicit Sequence(const std::shared_ptr<SequenceCore>& core);
    std::shared_ptr<SequenceCore> LockSequence() const;
    // The sequence, when it may still be built.
    std::shared_ptr<SequenceCore> Open() const;
    void Add(double at, const Tween& tween);
};
