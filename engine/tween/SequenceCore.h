#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

// Tweens and callbacks placed at times on one timeline and played on the sequence's clock. Things due at the same
// time run in the order they were added. A sequence repeats by starting again (its LoopType is not used), and its
// tweens keep their own eases.
class SequenceCore final : public TweenCore {
public:
    double LoopDuration() const override { return duration; }

    // The tween must not have started and must end (not loop for ever).
    void Insert(double at, std::shared_ptr<TweenCore> tween);
    void InsertCallback(double at, std::function<void()> callback);
    void AddInterval(double seconds);

    // Where the last thing added starts, for Join.
    double lastStart = 0.0;

protected:
    void Render(double loopTime, int64_t loopIndex) override;
    void RewindValues() override;

private:
    struct Item {
        double start = 0.0;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
        bool fired = false;
    };

    void Place(Item item);
    // Plays every item that starts at or before time, in time order.
    void PlayItemsTo(double time);
    // Back to the start of a loop: callbacks due again, tweens back to their start values, last one first.
    void ResetItems();

    std::vector<Item> items;
    double duration = 0.0;
    int64_t currentLoop = 0;
};
