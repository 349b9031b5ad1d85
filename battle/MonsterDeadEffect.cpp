/*
 * Each activation restarts the clip and the timer, so a pooled puff replays from its start before
 * Update hands it back.
 */
#include "battle/MonsterDeadEffect.h"

#include "battle/ObjectpoolManager.h"
#include "engine/core/Time.h"

void MonsterDeadEffect::Template(GameObject& root) {
    root.name = "MonsterDeadEffect";
    FrameAnimator& frames = root.AddComponent<FrameAnimator>();
    frames.SetClips("monster_dead_effect");
    root.AddComponent<MonsterDeadEffect>().animator = frames;
}

void MonsterDeadEffect::OnEnable() {
    if (animator) animator->SetTrigger("Dead");
    timer = 0;
}

void MonsterDeadEffect::Update() {
    timer += Time::deltaTime();
    if (timer >= ANIMATION_TIME) {
        // With no pool manager the puff stays active and tries again next frame.
        if (ObjectpoolManager* pools = ObjectpoolManager::Instance()) pools->EnqueueMonsterDeadEffect(gameObject());
    }
}
