/*
 * Start scatters the coin through a coroutine, and Update holds still until that coroutine sets
 * init, so the two never move the coin at once.
 */
#include "battle/Save_gold_particle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "ui/SoundManager.h"

void Save_gold_particle::Start() {
    StartCoroutine(SpringApart());
}

Routine Save_gold_particle::SpringApart() {
    const float dx = Random::Range(-SpreadRange, SpreadRange);
    const float dy = Random::Range(-SpreadRange, SpreadRange);
    // The push shrinks with c, from 20 times the random offset down to 0, so the coin decelerates.
    // In total it shifts by 210 times dx, at most 0.63 local units per axis.
    for (int c = SpreadSteps; c >= 0; --c) {
        const Vector3 at = gameObject().localPosition();
        gameObject().SetLocalPosition({at.x + dx * static_cast<float>(c), at.y + dy * static_cast<float>(c), 0.0f});
        co_await WaitForSeconds(SpreadStepSeconds);
    }
    init = true;
}

void Save_gold_particle::Update() {
    GameObject* goal = target.Get();
    if (!init || !goal) return;
    const Vector3 at = gameObject().position();
    const Vector3 to = goal->position();
    const Vector3 delta = to - at;
    const float distance = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    const float step = movingSpeed * Time::deltaTime();
    const Vector3 next = distance <= step || distance == 0.0f ? to : at + delta * (step / distance);
    gameObject().SetPosition(next);
    const Vector3 left = to - next;
    const float d = std::sqrt(left.x * left.x + left.y * left.y + left.z * left.z);
    // Sets the speed for the next frame: 3 from far away, 4 at distance 2, and 8 from distance 1
    // inwards.
    movingSpeed = d > 0.0f ? std::clamp(MaxSpeed / d, MinSpeed, MaxSpeed) : MaxSpeed;
    if (d < ArriveDistance) {
        if (SoundManager* sound = SoundManager::instance.Get()) sound->On_coin_sfx_sound();
        gameObject().SetActive(false);
    }
}
