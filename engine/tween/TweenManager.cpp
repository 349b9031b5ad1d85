/*
 * Holds the tweens that play on their own and moves each by one frame's time, then frees the dead
 * ones. The playing flag ties the methods together: while it is set, Release only empties a slot
 * and Sweep does nothing, so indexes stay valid while callbacks add, kill or hand over tweens.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenCore.h"

namespace {
ObjectRef<TweenManager> instance;
}

TweenManager& TweenManager::Instance() {
    if (TweenManager* existing = instance.Get()) return *existing;
    GameObject& holder = GameObject::Create("TweenManager");
    Object::DontDestroyOnLoad(holder);
    TweenManager& manager = holder.AddComponent<TweenManager>();
    instance = &manager;
    return manager;
}

TweenManager* TweenManager::Existing() {
    return instance.Get();
}

void TweenManager::Add(std::shared_ptr<TweenCore> core) {
    roots.push_back(std::move(core));
}

bool TweenManager::Release(const TweenCore& core) {
    const auto found =
        std::find_if(roots.begin(), roots.end(), [&core](const auto& root) { return root.get() == &core; });
    if (found == roots.end()) return false;
    // While playing, the list keeps its places so the loop in Update misses nothing.
    if (playing) {
        found->reset();
    } else {
        roots.erase(found);
    }
    return true;
}

void TweenManager::Sweep() {
    if (playing) return;
    // Slots that Release emptied during play go here too, together with killed tweens and those
    // whose target is gone.
    std::erase_if(roots, [](const auto& root) { return !root || !root->IsAlive(); });
}

void TweenManager::Update() {
    const int64_t frame = Time::frameCount();
    playing = true;
    // Tweens made by callbacks join the end of the list and wait for the next frame.
    for (std::size_t i = 0; i < roots.size(); ++i) {
        // This copy shares ownership, so the tween outlives its own callbacks even if one of them
        // empties its slot or makes the list reallocate.
        const std::shared_ptr<TweenCore> core = roots[i];
        // A tween restarted in frame 10 has bornFrame 10, is passed over while frame is 10 and
        // first moves in frame 11.
        if (!core || !core->IsAlive() || core->paused || core->completed || core->bornFrame >= frame) continue;
        core->Advance(core->clock == TweenClock::Unscaled ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
    playing = false;
    Sweep();
}
