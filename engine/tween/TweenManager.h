#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

class TweenCore;

// Plays every tween that is not part of a sequence, once per frame in its Update, in the order they were made. It
// lives on an object kept across scene loads, made on first use; Engine::Reset takes it and every tween away.
// A tween made or restarted during a frame first moves in the next frame; one made between frames moves by the
// whole of the next frame's time. A tween whose target is destroyed dies without calling back.
class TweenManager final : public Behaviour {
public:
    static TweenManager& Instance();
    // nullptr when none has been made since the last reset.
    static TweenManager* Existing();

    void Add(std::shared_ptr<TweenCore> core);
    // Gives a tween up to the sequence it joins; false when it was not one of the manager's own.
    bool Release(const TweenCore& core);
    // Frees what was killed, unless the manager is in the middle of playing.
    void Sweep();
    // Tweens the manager plays on its own, alive or waiting to be freed.
    int Count() const { return static_cast<int>(roots.size()); }

    void Update() override;

private:
    std::vector<std::shared_ptr<TweenCore>> roots;
    bool playing = false;
};
