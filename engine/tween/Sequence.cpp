/*
 * Builds a timeline through a handle, up to the moment it starts playing. Every addition passes
 * through Open, which turns it away once the sequence has started; tweens also go through Add,
 * which checks them and moves them from TweenManager into the sequence. A refused addition still
 * returns the handle, so a call chain carries on.
 */
#include "engine/tween/Sequence.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

Sequence::Sequence(const std::shared_ptr<SequenceCore>& core) : Tween(core) {}

Sequence Sequence::Create() {
    auto core = std::make_shared<SequenceCore>();
    TweenManager::Instance().Add(core);
    return Sequence(core);
}

std::shared_ptr<SequenceCore> Sequence::LockSequence() const {
    // The cast has no run-time check; it relies on the handle having been built from a
    // SequenceCore, as the private constructor requires.
    return std::static_pointer_cast<SequenceCore>(Lock());
}

std::shared_ptr<SequenceCore> Sequence::Open() const {
    std::shared_ptr<SequenceCore> sequence = LockSequence();
    if (!sequence || !sequence->IsAlive()) return nullptr;
    if (sequence->started || sequence->completed) {
        Debug::LogWarning("Sequence refused an addition: it has already started");
        return nullptr;
    }
    return sequence;
}

void Sequence::Add(double at, const Tween& tween) {
    std::shared_ptr<SequenceCore> sequence = Open();
    if (!sequence) return;
    std::shared_ptr<TweenCore> part = tween.Lock();
    const char* refusal = nullptr;
    // The null test must come first, because the later branches dereference part.
    if (!part || !part->IsAlive()) {
        refusal = "the tween is not active";
    } else if (part.get() == sequence.get()) {
        refusal = "a sequence cannot hold itself";
    } else if (part->parent) {
        refusal = "the tween is already part of a sequence";
    } else if (part->started || part->completed || part->position > 0.0) {
        refusal = "the tween has already started";
    } else if (part->IsEndless()) {
        refusal = "the tween loops for ever";
    }
    if (refusal) {
        Debug::LogWarning(std::string("Sequence refused a tween: ") + refusal);
        return;
    }
    // Released only after every check has passed, so a refused tween stays with the manager. The
    // local pointer keeps the core alive between the two owners.
    TweenManager::Instance().Release(*part);
    sequence->Insert(at, std::move(part));
}

Sequence& Sequence::Append(const Tween& tween) {
    // LoopDuration is the current end of the timeline: after a 1 s tween and a 0.5 s interval, the
    // next one starts at 1.5 s. Add makes the Open check.
    if (auto sequence = LockSequence()) Add(sequence->LoopDuration(), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto sequence = Open()) sequence->AddInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto sequence = Open(); sequence && callback)
        sequence->InsertCallback(sequence->LoopDuration(), std::move(callback));
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const Tween& tween) {
    Add(atPosition, tween);
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    if (auto sequence = Open(); sequence && callback) sequence->InsertCallback(atPosition, std::move(callback));
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    // An interval moves lastStart too: after a 2 s tween and a 1 s interval, a joined tween starts
    // at 2 s, not 3 s.
    if (auto sequence = LockSequence()) Add(sequence->lastStart, tween);
    return *this;
}
