/*
 * Start hands each coin its picture and target and switches it on, then a coroutine counts the
 * burst's lifetime.
 */
#include "battle/Save_gold_particle_Prefab.h"

#include <algorithm>

#include "engine/core/GameObject.h"

void Save_gold_particle_Prefab::Start() {
    const int all = static_cast<int>(list_save_gold_sprite.size());
    // A negative obj_count uses no coins, and one above the list size is cut to it.
    const int n = obj_count > 0 ? std::min(obj_count, all) : obj_count == 0 ? all : 0;
    const bool hasSprite = type >= 0 && type < static_cast<int>(list_save_gold_particle_sprite.size());
    for (int i = 0; i < n; ++i) {
        Save_gold_particle* coin = list_save_gold_sprite[static_cast<size_t>(i)].Get();
        if (!coin) continue;
        if (hasSprite) coin->sprite = list_save_gold_particle_sprite[static_cast<size_t>(type)];
        coin->gameObject().SetLocalPosition({0.0f, 0.0f, 1.0f});
        coin->target = target;
    }
    // Coins are switched on in a second pass, once the target and place of each are set.
    for (int i = 0; i < n; ++i) {
        if (Save_gold_particle* coin = list_save_gold_sprite[static_cast<size_t>(i)].Get())
            coin->gameObject().SetActive(true);
    }
    StartCoroutine(LifeCheck());
}

Routine Save_gold_particle_Prefab::LifeCheck() {
    while (true) {
        time += 1.0f;
        co_await WaitForSeconds(1.0);
        // The fifth wait ends with time at 5, which is not above LifeSeconds; the sixth ends the
        // burst.
        if (time > LifeSeconds) {
            Destroy(gameObject());
            co_return;
        }
    }
}
