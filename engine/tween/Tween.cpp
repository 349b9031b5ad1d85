/*
 * Creates value tweens, registers them with TweenManager and adjusts them through a handle. Each
 * method locks the handle first and leaves the tween settings alone when no core comes back, so
 * calls on an empty handle do no harm. Delay, loops and restart are refused once a tween belongs
 * to a sequence, because the sequence then controls its timing.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace {
template <typename T>
std::shared_ptr<TweenCore> Make(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration) {
    // Both functions are required; without them the caller gets a handle around null, on which
    // later calls have no tween to change.
    if (!getter || !setter) {
        Debug::LogError("Tween::To needs a getter and a setter");
        return nullptr;
    }
    auto core = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration);
    TweenManager::Instance().Add(core);
    return core;
}

void Sweep() {
    if (TweenManager* manager = TweenManager::Existing()) manager->Sweep();
}
}  // namespace

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration) {
    return Tween(Make(std::move(getter), std::move(setter), endValue, duration));
}

Tween Tween::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                float duration) {
    return Tween(Make(std::move(getter), std::move(setter), endValue, duration));
}

Tween Tween::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                float duration) {
    return Tween(Make(std::move(getter), std::move(setter), endValue, duration));
}

Tween& Tween::SetEase(Ease ease) {
    if (auto live = Lock()) live->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    auto live = Lock();
    if (!live) return *this;
    // The sequence used this tween's length, delay included, when it was inserted, so a later
    // change would no longer match the stored duration.
    if (live->parent) {
        Debug::LogWarning("Tween::SetDelay refused: the tween is part of a sequence");
        return *this;
    }
    live->delay = std::max(static_cast<double>(seconds), 0.0);
    return *this;
}

Tween& Tween::SetClock(TweenClock clock) {
    if (auto live = Lock()) live->clock = clock;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    auto live = Lock();
    if (!live) return *this;
    if (live->parent) {
        Debug::LogWarning("Tween::SetLoops refused: the tween is part of a sequence");
        return *this;
    }
    // Every negative count is stored as -1, so -5 and -1 behave alike.
    live->loops = loops < 0 ? -1 : loops;
    live->loopType = type;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto live = Lock()) live->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetTarget(Object& target) {
    if (auto live = Lock()) {
        live->hasTarget = true;
        live->target = &target;
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    // Callbacks accumulate instead of replacing earlier ones, and empty ones are dropped.
    if (auto live = Lock(); live && callback) live->onComplete.push_back(std::move(callback));
    return *this;
}

void Tween::Kill(bool complete) {
    if (auto live = Lock()) live->Kill(complete);
    // The locked pointer has gone out of scope by now, so this method does not itself keep the
    // core alive during the sweep.
    Sweep();
}

void Tween::Pause() {
    if (auto live = Lock()) live->paused = true;
}

void Tween::Play() {
    if (auto live = Lock()) live->paused = false;
}

void Tween::Restart() {
    auto live = Lock();
    // A completed tween can be restarted only while it is still alive.
    if (!live || !live->IsAlive()) return;
    if (live->parent) {
        Debug::LogWarning("Tween::Restart refused: the tween is part of a sequence");
        return;
    }
    live->Rewind();
    // Restarting also lifts a pause, and the birth frame is renewed as if the tween had just been
    // created.
    live->paused = false;
    live->bornFrame = Time::frameCount();
}

bool Tween::IsActive() const {
    auto live = Lock();
    return live && live->IsAlive();
}

bool Tween::IsPlaying() const {
    auto live = Lock();
    return live && live->IsAlive() && !live->paused && !live->completed;
}

bool Tween::IsComplete() const {
    auto live = Lock();
    // Unlike IsActive, this does not ask whether the tween is alive, so a completed one still
    // reports true for as long as the handle can reach it.
    return live && live->completed;
}

float Tween::Duration() const {
    auto live = Lock();
    if (!live) return 0.0f;
    // An endless tween has no finite total, so one loop is reported. Otherwise the delay is left
    // out: a length of 5 s with a 1 s delay gives 4.
    if (live->IsEndless()) return static_cast<float>(live->LoopDuration());
    return static_cast<float>(live->Length() - live->delay);
}
