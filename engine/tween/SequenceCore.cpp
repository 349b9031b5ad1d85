/*
 * Plays a list of items, sorted by start time, up to the loop time that Render receives. Building
 * fills the list and stretches the duration; playback then walks it from the front, passing each
 * tween its own local time.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <utility>

void SequenceCore::Place(Item item) {
    // upper_bound lands after items with an equal start, which keeps them in the order they were
    // added.
    const auto at = std::upper_bound(items.begin(), items.end(), item.start,
                                     [](double start, const Item& other) { return start < other.start; });
    lastStart = item.start;
    items.insert(at, std::move(item));
}

void SequenceCore::Insert(double at, std::shared_ptr<TweenCore> tween) {
    at = std::max(at, 0.0);
    // The duration only grows: a 1 s tween placed at 3 s in a 2 s sequence makes it 4 s.
    duration = std::max(duration, at + tween->Length());
    tween->parent = this;
    Place(Item{at, std::move(tween), {}, false});
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    at = std::max(at, 0.0);
    duration = std::max(duration, at);
    Place(Item{at, nullptr, std::move(callback), false});
}

void SequenceCore::AddInterval(double seconds) {
    lastStart = duration;
    duration += std::max(seconds, 0.0);
}

void SequenceCore::Render(double loopTime, int64_t loopIndex) {
    // A long frame can cross several loops. Each is played to its end and reset, so its remaining
    // callbacks still run.
    while (currentLoop < loopIndex) {
        PlayItemsTo(duration);
        if (killed || TargetGone()) return;
        ResetItems();
        ++currentLoop;
    }
    PlayItemsTo(loopTime);
}

void SequenceCore::PlayItemsTo(double time) {
    // A callback may kill the sequence or destroy its target; the items themselves stay put once it has started.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (killed || TargetGone()) return;
        Item& item = items[i];
        if (item.start > time + TimeTolerance) break;
        if (item.callback) {
            if (!item.fired) {
                // Set before the call, so that playback re-entered from the callback does not run
                // it again.
                item.fired = true;
                item.callback();
            }
            continue;
        }
        TweenCore& tween = *item.tween;
        if (tween.killed || tween.completed || tween.TargetGone()) continue;
        tween.Goto(time - item.start);
    }
}

void SequenceCore::ResetItems() {
    // Going backwards matters when several tweens drive one value: the earliest is rewound last,
    // so its start value stands.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        it->fired = false;
        if (it->tween && !it->tween->killed) it->tween->Rewind();
    }
}

void SequenceCore::RewindValues() {
    ResetItems();
    currentLoop = 0;
}
